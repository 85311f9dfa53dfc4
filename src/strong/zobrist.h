// 64-bit position keys: pieces on squares, castling rights, the en-passant
// file and the side to move. The strong player keeps its key beside the
// shared position and updates it move by move.
#pragma once

#include "board/castling.h"

// A fixed, well-mixed table of keys (splitmix64 from a fixed seed).
struct c_zobrist_keys {
    u64 piece_square[16][64];
    u64 castling[16];
    u64 en_passant_file[8];
    u64 black_to_move;

    constexpr c_zobrist_keys() : piece_square(), castling(), en_passant_file(), black_to_move() {
        u64 state = 0x2545F4914F6CDD1DULL;
        auto next = [&state]() {
            state += 0x9E3779B97F4A7C15ULL;
            u64 z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            return z ^ (z >> 31);
        };
        for (auto& row : piece_square)
            for (auto& k : row) k = next();
        // Each right has its own key; a set of rights is the xor of its members.
        u64 single[4] = {next(), next(), next(), next()};
        for (int rights = 0; rights < 16; ++rights)
            for (int bit = 0; bit < 4; ++bit)
                if (rights & (1 << bit)) castling[rights] ^= single[bit];
        for (auto& k : en_passant_file) k = next();
        black_to_move = next();
    }
};
inline constexpr c_zobrist_keys zobrist{};

// Castling rights as four bits (white short, white long, black short, black
// long), read from the unmoved king and castling rooks.
inline int castling_rights(const c_stelling& pos) { return castling_right_bits(pos); }
inline int castling_rights(const c_basis_stelling& pos) { return castling_right_bits(pos); }

// The key outside the pieces: rights, en-passant file and side.
inline u64 state_key(const c_basis_stelling& pos) {
    u64 k = zobrist.castling[castling_rights(pos)];
    if (pos.en_passant < 64) k ^= zobrist.en_passant_file[file_of(pos.en_passant)];
    if (pos.side == black) k ^= zobrist.black_to_move;
    return k;
}

// The whole key counted from the board.
u64 full_zobrist_key(const c_basis_stelling& pos);
