#include "eval/piece_terms.h"

#include <array>
#include <cstdlib>

#include "eval/eval_tables.h"
#include "eval/pawn_terms.h"

namespace {

// Diagonals pointing into the board count: from files a-e to the east, from
// d-h to the west, from ranks 1-5 to the north, from 4-8 to the south.
constexpr int diagonal_reach_limit = 4;  // files a-e, ranks 1-5 (counted from 0)
constexpr int diagonal_start = 3;        // files d-h, ranks 4-8

// The diagonals of a square that count, as the squares beyond it on each.
struct s_square_diagonals {
    u64 rays[4] = {};
    int count = 0;
};

constexpr u64 diagonal_ray(int sq, int file_step, int rank_step) {
    u64 set = 0;
    for (int f = file_of(sq) + file_step, r = rank_of(sq) + rank_step;
         f >= 0 && f <= last_file && r >= 0 && r <= last_rank; f += file_step, r += rank_step)
        set |= u64{1} << (r * 8 + f);
    return set;
}

constexpr std::array<s_square_diagonals, 64> make_square_diagonals() {
    std::array<s_square_diagonals, 64> table{};
    for (int sq = 0; sq < 64; ++sq) {
        const int file = file_of(sq), rank = rank_of(sq);
        s_square_diagonals& d = table[static_cast<size_t>(sq)];
        auto add = [&](int file_step, int rank_step) { d.rays[d.count++] = diagonal_ray(sq, file_step, rank_step); };
        if (file <= diagonal_reach_limit) {
            if (rank <= diagonal_reach_limit) add(1, 1);
            if (rank >= diagonal_start) add(1, -1);
        }
        if (file >= diagonal_start) {
            if (rank <= diagonal_reach_limit) add(-1, 1);
            if (rank >= diagonal_start) add(-1, -1);
        }
    }
    return table;
}
constexpr std::array<s_square_diagonals, 64> square_diagonals = make_square_diagonals();

// free * diagonal_freedom_scale / count, by count and free, so that a term
// costs no division.
constexpr std::array<std::array<int, 5>, 5> make_freedom_shares() {
    std::array<std::array<int, 5>, 5> shares{};
    for (int count = 1; count <= 4; ++count)
        for (int free = 0; free <= count; ++free)
            shares[static_cast<size_t>(count)][static_cast<size_t>(free)] = free * diagonal_freedom_scale / count;
    return shares;
}
constexpr std::array<std::array<int, 5>, 5> freedom_shares = make_freedom_shares();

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
    const s_square_diagonals& d = square_diagonals[static_cast<size_t>(sq)];
    const u64 closed = blockers[k].bits;
    int free = 0;
    for (int i = 0; i < d.count; ++i) free += (d.rays[i] & closed) == 0 ? 1 : 0;
    return freedom_shares[static_cast<size_t>(d.count)][static_cast<size_t>(free)];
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
