// Fixed-width integers, squares, colours, pieces and the 4-byte move word.
#pragma once

#include <bit>
#include <cstdint>

using i8 = std::int8_t;
using u8 = std::uint8_t;
using i16 = std::int16_t;
using u16 = std::uint16_t;
using i32 = std::int32_t;
using u32 = std::uint32_t;
using i64 = std::int64_t;
using u64 = std::uint64_t;

// The board, the move word and the files rely on these exact widths.
static_assert(sizeof(i8) == 1 && sizeof(u8) == 1 && sizeof(i16) == 2 && sizeof(u16) == 2);
static_assert(sizeof(i32) == 4 && sizeof(u32) == 4 && sizeof(u64) == 8);

// a1 = 0 .. h8 = 63; file = low 3 bits, rank = bits 3-5.
using Square = u8;
using Color = u8;
using Piece = u8;  // bits 0-2 type, bit 3 set for black; 0 = empty

constexpr int square_count = 64;
constexpr Square no_square = 255;
constexpr Square sq_a1 = 0, sq_c1 = 2, sq_d1 = 3, sq_e1 = 4, sq_f1 = 5, sq_g1 = 6, sq_h1 = 7;
constexpr Square sq_a8 = 56, sq_c8 = 58, sq_d8 = 59, sq_e8 = 60, sq_f8 = 61, sq_g8 = 62, sq_h8 = 63;

constexpr Color white = 0;
constexpr Color black = 1;

constexpr u8 empty = 0, pawn = 1, knight = 2, bishop = 3, rook = 4, queen = 5, king = 6;
constexpr u8 en_passant_marker = 7;  // captured type of an en-passant capture
// Piece values in pawns, by type: pawn 1, knight 3, bishop 3, rook 5, queen 9;
// the king's 10 only ranks it as the dearest attacker in exchange tests.
constexpr i16 piece_value_units[8] = {0, 1, 3, 3, 5, 9, 10, 0};
constexpr u8 queen_promotion_index = 3, rook_promotion_index = 2, bishop_promotion_index = 1,
             knight_promotion_index = 0;  // promoted type = index + 2

constexpr int first_rank = 0, last_rank = 7, last_file = 7;

constexpr int file_of(int sq) { return sq & 7; }
constexpr int rank_of(int sq) { return sq >> 3; }
// The first or the last rank: a pawn that reaches it promotes, and none stands there.
constexpr bool on_end_rank(int sq) { return rank_of(sq) == first_rank || rank_of(sq) == last_rank; }
constexpr int make_square(int file, int rank) { return rank * 8 + file; }
constexpr u8 type_of(Piece p) { return p & 7; }
constexpr Color color_of(Piece p) { return (p >> 3) & 1; }
constexpr Piece make_piece(Color c, u8 type) { return static_cast<Piece>((c << 3 & 8) | (type & 7)); }

// Move flags (byte 3 of the move word).
constexpr u8 flag_check = 0x01;
constexpr u8 flag_no_reply = 0x02;
constexpr u8 flag_castling_rook = 0x04;  // castling written as the king taking its own rook
constexpr u8 flag_captured_moved = 0x10;
constexpr u8 flag_first_move = 0x20;
constexpr u8 flag_show_rank = 0x40;
constexpr u8 flag_show_file = 0x80;

// The move word, compared and stored as one 32-bit value:
//
//   byte 0  from square
//   byte 1  to square
//   byte 2  pppcccmm   bits 0-2 moving type, 3-5 captured type (7 = en passant),
//                      6-7 promotion index (new type = index + 2)
//   byte 3  flags      0x01 check, 0x02 no reply, 0x04 castling as king takes rook,
//                      0x10 captured piece had moved,
//                      0x20 first move of the mover, 0x40/0x80 show origin rank/file
// Fields of byte 2 of the move word.
constexpr int captured_shift = 3, promotion_shift = 6;
constexpr u8 type_mask = 7;
constexpr u8 captured_mask = type_mask << captured_shift;
constexpr u8 promotion_mask = 3 << promotion_shift;

struct Move {
    u8 from = 0;
    u8 to = 0;
    u8 kind = 0;
    u8 flags = 0;

    constexpr u8 moving_type() const { return kind & type_mask; }
    constexpr u8 captured_type() const { return (kind >> captured_shift) & type_mask; }
    constexpr u8 promotion_index() const { return kind >> promotion_shift; }
    constexpr u8 promoted_type() const { return promotion_index() + 2; }
    constexpr void set_promotion_index(u8 index) {
        kind = static_cast<u8>((kind & ~promotion_mask) | (index << promotion_shift));
    }
    constexpr void set_captured_type(u8 type) {
        kind = static_cast<u8>((kind & ~captured_mask) | (type & type_mask) << captured_shift);
    }
    constexpr bool is_capture() const { return captured_type() != 0; }
    constexpr bool gives_check() const { return flags & flag_check; }

    constexpr bool is_promotion() const { return moving_type() == pawn && on_end_rank(to); }
    // Castling from the standard squares is the king's two-square step
    // (e1g1); with the king or the rook elsewhere the king takes its own rook
    // (b1a1), which no other move can be.
    constexpr bool is_castling() const {
        return moving_type() == king &&
               ((flags & flag_castling_rook) || (from == sq_e1 && (to == sq_g1 || to == sq_c1)) ||
                (from == sq_e8 && (to == sq_g8 || to == sq_c8)));
    }
    constexpr u32 value() const { return std::bit_cast<u32>(*this); }
    // The word with further flags, as one 32-bit operation.
    constexpr Move with_flags(u8 more) const { return std::bit_cast<Move>(value() | u32{more} << 24); }
    friend constexpr bool operator==(const Move& a, const Move& b) { return a.value() == b.value(); }
    // Compared by squares and promotion: the flags of a recorded move and of
    // a searched one may differ.
    constexpr bool same_move(const Move& other) const {
        return from == other.from && to == other.to &&
               (!is_promotion() || promotion_index() == other.promotion_index());
    }
};
static_assert(sizeof(Move) == 4);

// Where a castling move puts the king and takes the rook from and to: the
// king to the g or c file, the rook next to it on the inner side.
struct s_castling_squares {
    Square king_to, rook_from, rook_to;
};
constexpr int castling_king_file[2] = {2, 6}, castling_rook_file[2] = {3, 5};  // by side: 0 long, 1 short
constexpr s_castling_squares castling_squares(const Move& m) {
    const int side = m.to > m.from ? 1 : 0;
    const int rank = rank_of(m.from);
    if (!(m.flags & flag_castling_rook))
        return {m.to, static_cast<Square>(side ? m.to + 1 : m.to - 2), static_cast<Square>(side ? m.to - 1 : m.to + 1)};
    return {static_cast<Square>(make_square(castling_king_file[side], rank)), m.to,
            static_cast<Square>(make_square(castling_rook_file[side], rank))};
}

// En-passant square after a move: the square jumped over by a double pawn step, else none.
constexpr Square en_passant_after(const Move& m) {
    if (m.moving_type() == pawn && ((m.from ^ m.to) & 8) == 0) return static_cast<Square>((m.from + m.to) / 2);
    return no_square;
}

// Irreversible moves (captures, pawn moves, castling) break every repetition.
constexpr bool is_irreversible(const Move& m) { return m.is_capture() || m.moving_type() == pawn || m.is_castling(); }
