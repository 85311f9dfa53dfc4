// The castling rule on a c_stelling, one copy for every move generator.
#pragma once

#include "board/attacks.h"

// The castling rooks are the own rooks that have not moved on the first rank
// of an unmoved king: a position read from text marks every other rook there
// as moved, so there is at most one on each side of the king.
inline c_bitbord castling_rooks(const c_basis_stelling& pos, Color c, const c_bitbord& rooks) {
    return rooks.without(pos.moved) & rank_set(c == white ? first_rank : last_rank);
}

// Castling rights as four bits (white short, white long, black short, black
// long): an unmoved king on its first rank and a castling rook on that side.
inline int castling_right_bits(const c_stelling& pos) {
    int rights = 0;
    for (Color c = white; c <= black; ++c) {
        const int k = pos.king_square[c];
        if (k >= square_count || pos.moved.has(k) || rank_of(k) != (c == white ? first_rank : last_rank)) continue;
        const u64 rooks = castling_rooks(pos, c, pos.pieces(c, rook)).bits;
        const u64 below = (u64{1} << k) - 1;
        rights |= ((rooks & ~below) != 0 ? 1 : 0) << (2 * c);
        rights |= ((rooks & below) != 0 ? 2 : 0) << (2 * c);
    }
    return rights;
}

// The same read from the board alone.
inline int castling_right_bits(const c_basis_stelling& pos) {
    int rights = 0;
    for (Color c = white; c <= black; ++c) {
        const int rank = c == white ? first_rank : last_rank;
        int king_file = -1;
        for (int f = 0; f <= last_file; ++f) {
            const int sq = make_square(f, rank);
            if (pos.board[sq] == make_piece(c, king) && !pos.moved.has(sq)) king_file = f;
        }
        for (int f = 0; f <= last_file && king_file >= 0; ++f) {
            const int sq = make_square(f, rank);
            if (pos.board[sq] == make_piece(c, rook) && !pos.moved.has(sq))
                rights |= (f > king_file ? 1 : 2) << (2 * c);
        }
    }
    return rights;
}

// The move's target for castling with the rook on rook_from: the king's
// two-square step from the standard squares, else the rook's own square.
inline Square castling_target(int king_from, int rook_from, int king_to) {
    const bool standard = file_of(king_from) == 4 && (file_of(rook_from) == 0 || file_of(rook_from) == last_file);
    return static_cast<Square>(standard ? king_to : rook_from);
}

// The squares the side to move's king may castle to (or, see castling_target,
// the rook squares): the king not in check, king and rook unmoved, every
// square between each and its target empty but for the two, and the squares
// the king crosses and lands on not attacked once both have left.
inline c_bitbord castling_targets(const c_stelling& pos, bool in_check) {
    const Color me = pos.side, op = me ^ 1;
    const int k = pos.king_square[me];
    c_bitbord t;
    if (in_check || k >= square_count || rank_of(k) != (me == white ? first_rank : last_rank) || pos.moved.has(k))
        return t;
    c_bitbord rooks = castling_rooks(pos, me, pos.pieces(me, rook));
    u8 r;
    while (rooks.pop_first(r)) {
        const int side = r > k ? 1 : 0, rank = rank_of(k);
        const int king_to = make_square(castling_king_file[side], rank);
        const int rook_to = make_square(castling_rook_file[side], rank);
        const c_bitbord both = square_set(k) | square_set(r);
        const c_bitbord king_path = between_squares[k][king_to] | square_set(king_to);
        const c_bitbord path = king_path | between_squares[r][rook_to] | square_set(rook_to);
        if ((path.without(both) & pos.occupied).any()) continue;
        const c_bitbord left = pos.occupied.without(both);
        c_bitbord crossed = king_path;  // with the king's own square when it stays there
        u8 s;
        bool safe = true;
        while (safe && crossed.pop_first(s)) safe = !is_attacked(pos, op, s, left);
        if (safe) t.insert(castling_target(k, r, king_to));
    }
    return t;
}

// The castling moves among onto_rook (king takes own rook) that give check,
// by the rook or by a line the king and rook open.
inline c_bitbord castling_rook_checks(const c_stelling& pos, Square from, c_bitbord onto_rook) {
    const int e = pos.king_square[pos.side ^ 1];
    const auto& mine = pos.by_piece[pos.side];
    c_bitbord found;
    u8 r;
    while (onto_rook.pop_first(r)) {
        Move m;
        m.from = from;
        m.to = r;
        m.flags = flag_castling_rook;
        const s_castling_squares c = castling_squares(m);
        const c_bitbord after =
            pos.occupied.without(square_set(from) | square_set(r)) | square_set(c.king_to) | square_set(c.rook_to);
        const c_bitbord straight = mine[rook].without(square_set(r)) | square_set(c.rook_to) | mine[queen];
        if ((rook_targets(e, after) & straight).any() ||
            (bishop_targets(e, after) & (mine[bishop] | mine[queen])).any())
            found.insert(r);
    }
    return found;
}
