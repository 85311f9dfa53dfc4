// Positions that play and take back moves: c_speel_stelling on the mailbox
// alone, c_stelling with bitboards, king squares and a hash key as well.
#pragma once

#include <cassert>

#include "board/basis_stelling.h"

// Plays a move through the three primitives of P; shared by both position
// classes so that each gets a statically bound copy of the same code.
// Castling with the king taking its own rook: both lifted and set down, as
// either may land where the other stood.
template <class P>
void castle_on(P& pos, const Move& m) {
    const s_castling_squares c = castling_squares(m);
    pos.remove_piece(m.from);
    pos.remove_piece(c.rook_from);
    pos.put_piece(pos.side, king, c.king_to, true);
    pos.put_piece(pos.side, rook, c.rook_to, true);
}

template <class P>
void uncastle_on(P& pos, const Move& m) {
    const s_castling_squares c = castling_squares(m);
    pos.remove_piece(c.king_to);
    pos.remove_piece(c.rook_to);
    pos.put_piece(pos.side, king, m.from, false);
    pos.put_piece(pos.side, rook, c.rook_from, false);
}

template <class P>
u8 play_move_on(P& pos, const Move& m) {
    // The move was made for this position: its piece stands on its square.
    assert(pos.board[m.from] == make_piece(pos.side, m.moving_type()));
    u8 saved = pos.en_passant;
    if (m.flags & flag_castling_rook) [[unlikely]] {
        castle_on(pos, m);
        pos.en_passant = no_square;
        pos.side ^= 1;
        return saved;
    }
    const u8 mover = m.moving_type();
    if (pos.board[m.to] != empty) pos.remove_piece(m.to);
    if (m.is_promotion()) {
        pos.remove_piece(m.from);
        pos.put_piece(pos.side, m.promoted_type(), m.to, true);
    } else {
        pos.move_piece(m.from, m.to, true);
        if (m.is_castling()) {
            if (m.to > m.from)
                pos.move_piece(m.to + 1, m.to - 1, true);
            else
                pos.move_piece(m.to - 2, m.to + 1, true);
        } else if (m.captured_type() == en_passant_marker) {
            pos.remove_piece(static_cast<Square>(make_square(file_of(m.to), rank_of(m.from))));
        }
    }
    pos.en_passant = (mover == pawn && ((m.from ^ m.to) & 8) == 0) ? static_cast<u8>((m.from + m.to) / 2) : no_square;
    pos.side ^= 1;
    return saved;
}

template <class P>
void take_back_move_on(P& pos, const Move& m, u8 saved) {
    if (m.flags & flag_castling_rook) [[unlikely]] {
        pos.side ^= 1;
        uncastle_on(pos, m);
        pos.en_passant = saved;
        return;
    }
    // Only the last move made comes back: the piece it left stands on its target.
    assert(pos.board[m.to] == make_piece(pos.side ^ 1, m.is_promotion() ? m.promoted_type() : m.moving_type()));
    pos.side ^= 1;
    const Color other = pos.side ^ 1;
    const u8 captured = m.captured_type();
    // The pawn gets back the moved bit it had: a pawn set up on its
    // seventh rank may never have moved.
    const bool was_moved = !(m.flags & flag_first_move);
    if (m.is_promotion()) {
        pos.remove_piece(m.to);
        pos.put_piece(pos.side, pawn, m.from, was_moved);
        if (captured != empty) pos.put_piece(other, captured, m.to, m.flags & flag_captured_moved);
    } else {
        pos.move_piece(m.to, m.from, was_moved);
        if (m.is_castling()) {
            if (m.to > m.from)
                pos.move_piece(m.to - 1, m.to + 1, false);
            else
                pos.move_piece(m.to + 1, m.to - 2, false);
        } else if (captured == en_passant_marker) {
            pos.put_piece(other, pawn, static_cast<Square>(make_square(file_of(m.to), rank_of(m.from))), true);
        } else if (captured != empty) {
            pos.put_piece(other, captured, m.to, m.flags & flag_captured_moved);
        }
    }
    pos.en_passant = saved;
}

class c_speel_stelling : public c_basis_stelling {
public:
    c_speel_stelling() = default;
    explicit c_speel_stelling(const c_basis_stelling& state) { copy_board_state(state); }

    // Plays a legal move; returns the en-passant square from before it.
    virtual u8 make_move(const Move& m) { return play_move_on(*this, m); }
    virtual void unmake_move(const Move& m, u8 saved_en_passant) { take_back_move_on(*this, m, saved_en_passant); }

    virtual void put_piece(Color c, u8 type, Square sq, bool moved_flag) {
        board[sq] = make_piece(c, type);
        if (moved_flag) moved.insert(sq);
    }
    virtual void remove_piece(Square sq) {
        if (board[sq] == empty) return;
        board[sq] = empty;
        moved.remove(sq);
    }
    virtual void move_piece(Square from, Square to, bool moved_flag) {
        board[to] = board[from];
        board[from] = empty;
        moved.remove(from);
        if (moved_flag) moved.insert(to);
    }
};

// A fixed, well-mixed table of non-zero keys by Piece code and square
// (splitmix64 from a fixed seed), used only in memory.
struct c_key_table {
    u32 keys[16][64];
    constexpr c_key_table() : keys() {
        u64 state = 0x5DEECE66DULL;
        for (auto& row : keys)
            for (auto& k : row) {
                do {
                    state += 0x9E3779B97F4A7C15ULL;
                    u64 z = state;
                    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
                    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
                    k = static_cast<u32>((z ^ (z >> 31)) >> 16);
                } while (k == 0);
            }
    }
};
inline constexpr c_key_table key_table_values;
inline constexpr const u32 (&piece_square_key)[16][64] = key_table_values.keys;

// check_sanity reason bits (black's per-colour bits are shifted left by 16).
constexpr u32 insane_king_count = 0x01;
constexpr u32 insane_pawn_count = 0x02;
constexpr u32 insane_piece_count = 0x04;
constexpr u32 insane_promotions = 0x08;
constexpr u32 insane_pawn_rank_1 = 0x10;
constexpr u32 insane_pawn_rank_8 = 0x20;
constexpr u32 insane_mover_in_check = 0x40;

class c_stelling : public c_speel_stelling {
public:
    u8 king_square[2];
    c_bitbord occupied;
    c_bitbord by_color[2];
    c_bitbord by_piece[2][8];
    u32 hash_key;

    c_stelling() { reset_derived(); }
    explicit c_stelling(const c_basis_stelling& state) : c_speel_stelling(state) { load(); }
    c_stelling(const c_stelling&) = default;
    c_stelling& operator=(const c_stelling&) = default;
    c_stelling& operator=(const c_basis_stelling& state) {
        if (&state != this) {
            copy_board_state(state);
            load();
        }
        return *this;
    }

    void clear() override {
        c_basis_stelling::clear();
        reset_derived();
    }
    // Rebuilds bitboards, king squares and key from the board.
    void load();

    u8 make_move(const Move& m) final { return play_move_on(*this, m); }
    void unmake_move(const Move& m, u8 saved_en_passant) final { take_back_move_on(*this, m, saved_en_passant); }

    void put_piece(Color c, u8 type, Square sq, bool moved_flag) final {
        Piece p = make_piece(c, type);
        board[sq] = p;
        if (moved_flag) moved.insert(sq);
        occupied.insert(sq);
        by_color[c].insert(sq);
        by_piece[c][type].insert(sq);
        hash_key ^= piece_square_key[p][sq];
        if (type == king) king_square[c] = sq;
    }
    void remove_piece(Square sq) final {
        Piece p = board[sq];
        if (p == empty) return;
        Color c = color_of(p);
        board[sq] = empty;
        moved.remove(sq);
        occupied.remove(sq);
        by_color[c].remove(sq);
        by_piece[c][type_of(p)].remove(sq);
        hash_key ^= piece_square_key[p][sq];
        if (type_of(p) == king) king_square[c] = no_square;
    }
    void move_piece(Square from, Square to, bool moved_flag) final {
        Piece p = board[from];
        Color c = color_of(p);
        c_bitbord both = square_set(from) | square_set(to);
        board[to] = p;
        board[from] = empty;
        moved.remove(from);
        if (moved_flag) moved.insert(to);
        occupied ^= both;
        by_color[c] ^= both;
        by_piece[c][type_of(p)] ^= both;
        hash_key ^= piece_square_key[p][from] ^ piece_square_key[p][to];
        if (type_of(p) == king) king_square[c] = to;
    }

    // The king of the side to move is attacked.
    bool side_in_check() const;
    // The king of the side that just moved is attacked: the position is illegal.
    bool mover_in_check() const;
    // 0 when the position may be played from, else reason bits.
    u32 check_sanity() const;

    c_bitbord pieces(Color c, u8 type) const { return by_piece[c][type]; }

private:
    void reset_derived();
};
