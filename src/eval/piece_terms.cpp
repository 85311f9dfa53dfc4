#include "eval/piece_terms.h"

#include <cstdlib>

#include "eval/eval_tables.h"
#include "eval/pawn_terms.h"

namespace {

// Diagonals pointing into the board count: from files a-e to the east, from
// d-h to the west, from ranks 1-5 to the north, from 4-8 to the south.
constexpr int diagonal_reach_limit = 4;  // files a-e, ranks 1-5 (counted from 0)
constexpr int diagonal_start = 3;        // files d-h, ranks 4-8

void count_diagonal(c_bitbord blockers, int sq, u8 direction, int& count, int& free) {
    ++count;
    if ((ray[sq][direction] & blockers).empty()) ++free;
}

// The first pawn ahead of a rook with no own pawn ahead: is it undefended?
bool weak_pawn_ahead(const c_stelling& pos, Color k, c_bitbord enemy_ahead) {
    const Square first = k == white ? enemy_ahead.lowest() : enemy_ahead.highest();
    return (pawn_attacks[k][first] & pos.by_piece[k ^ 1][pawn]).empty();
}

// The rook stands between its king and the corner on the king's rank after
// the king has left its home or the rook has moved: castling cannot free it.
bool rook_trapped(const c_stelling& pos, Color k, int sq) {
    const int own_king = pos.king_square[k];
    if (!pos.moved.has(own_king) && !pos.moved.has(sq)) return false;
    if (rank_of(own_king) != rank_of(sq)) return false;
    if (file_of(own_king) > queenside_last_file) return file_of(sq) > file_of(own_king);
    return file_of(sq) < file_of(own_king);
}

}  // namespace

void build_diagonal_blockers(const c_stelling& pos, const s_pawn_sets& sets, diagonal_blocker_sets& blockers) {
    for (Color k = white; k <= black; ++k) {
        const c_bitbord inner = pos.by_piece[k][pawn] & c_bitbord(inner_files_bits);
        blockers[k] = inner | (pos.by_piece[k ^ 1][pawn] & c_bitbord(inner_files_bits) & sets.attacks[k ^ 1]);
    }
    for (Color k = white; k <= black; ++k) {
        const int own_king = pos.king_square[k];
        const int file = file_of(own_king), rank = rank_of(own_king);
        if (file > 0 && file < last_file && rank > 0 && rank < last_rank) blockers[k].insert(own_king);
    }
}

int diagonal_freedom(const diagonal_blocker_sets& blockers, Color k, int sq) {
    const int file = file_of(sq), rank = rank_of(sq);
    int count = 0, free = 0;
    if (file <= diagonal_reach_limit) {
        if (rank <= diagonal_reach_limit) count_diagonal(blockers[k], sq, north_east, count, free);
        if (rank >= diagonal_start) count_diagonal(blockers[k], sq, south_east, count, free);
    }
    if (file >= diagonal_start) {
        if (rank <= diagonal_reach_limit) count_diagonal(blockers[k], sq, north_west, count, free);
        if (rank >= diagonal_start) count_diagonal(blockers[k], sq, south_west, count, free);
    }
    return count == 0 ? 0 : free * diagonal_freedom_scale / count;
}

i16 evaluate_rook(const c_stelling& pos, Color k, int sq) {
    const int enemy_king = pos.king_square[k ^ 1];
    const c_bitbord ahead = ray[sq][pawn_forward_direction[k]];
    int g = 0;
    if ((ahead & pos.by_piece[k][pawn]).empty()) {
        g += rook_half_open;
        const c_bitbord enemy_ahead = ahead & pos.by_piece[k ^ 1][pawn];
        if (enemy_ahead.empty())
            g += rook_open;
        else if (weak_pawn_ahead(pos, k, enemy_ahead))
            g += rook_weak_pawn_ahead;
        if (std::abs(file_of(sq) - file_of(enemy_king)) <= 1) g += rook_near_king_file;
    }
    if (std::abs(rank_of(sq) - rank_of(enemy_king)) <= 1) g += rook_near_king_rank;
    g -= rook_base;
    if (rook_trapped(pos, k, sq)) g -= rook_trapped_penalty;
    return static_cast<i16>(g);
}
