#include "eval/evaluate.h"

#include "eval/pawn_terms.h"
#include "eval/piece_terms.h"

namespace {

// What one call learns about each colour while scoring the pieces.
struct s_eval_counts {
    int piece_units[2] = {};  // knights, bishops and rooks 1, queens 2
    int pawns[2] = {};
    int bishops[2] = {};
};

// Everything one call shares between its terms; lives on the stack.
struct s_eval_context {
    const c_stelling& pos;
    c_bitbord pinned_any;
    s_pawn_sets pawns;
    diagonal_blocker_sets blockers;
    s_eval_counts counts;
};

int knight_term(const s_eval_context& c, Color k, int sq) {
    int f = center_table[sq] * knight_center_weight;
    if (c.pinned_any.has(sq)) f -= f >> 1;
    int u = f - knight_base;
    const int q = f >> 2;
    if (q != 0) {
        if (pawn_protected(c.pawns, k, sq)) u += q;
        if (pawn_threatened(c.pawns, k, sq)) u -= q;
    }
    return u;
}

int bishop_term(const s_eval_context& c, Color k, int sq) {
    const int m = diagonal_freedom(c.blockers, k, sq);
    int u = bishop_table[sq] * bishop_table_weight + 2 * m;
    if (m != 0 && c.pinned_any.has(sq)) u -= m;
    const int g = 2 * (bishop_table[sq] + 2);
    if (g != 0) {
        if (pawn_protected(c.pawns, k, sq)) u += g;
        if (pawn_threatened(c.pawns, k, sq)) u -= g;
    }
    return u;
}

int queen_term(const s_eval_context& c, Color k, int sq) {
    int u = (center_table[sq] - queen_center_offset) * queen_center_weight + diagonal_freedom(c.blockers, k, sq);
    if (pawn_threatened(c.pawns, k, sq)) u -= queen_threatened_penalty;
    return u;
}

int rook_term(const s_eval_context& c, Color k, int sq) {
    int u = evaluate_rook(c.pos, k, sq);
    if (pawn_threatened(c.pawns, k, sq)) u -= rook_threatened_penalty;
    return u;
}

// Sum of the piece terms of colour k, counting its material on the way; the
// men are taken kind by kind, as the sum does not depend on the order.
int piece_terms(s_eval_context& c, Color k) {
    const auto& men = c.pos.by_piece[k];
    auto each = [](c_bitbord set, auto term) {
        u8 sq;
        while (set.pop_first(sq)) term(sq);
    };
    int sum = pawn_terms_sum(c.pos, c.pawns, k);
    each(men[knight], [&](u8 sq) { sum += knight_term(c, k, sq); });
    each(men[bishop], [&](u8 sq) { sum += bishop_term(c, k, sq); });
    each(men[rook], [&](u8 sq) { sum += rook_term(c, k, sq); });
    each(men[queen], [&](u8 sq) { sum += queen_term(c, k, sq); });
    const int minors_and_rooks = men[knight].popcount() + men[bishop].popcount() + men[rook].popcount();
    c.counts.piece_units[k] = minors_and_rooks + 2 * men[queen].popcount();
    c.counts.bishops[k] = men[bishop].popcount();
    c.counts.pawns[k] = men[pawn].popcount();
    return sum;
}

// No own pawn ahead of sq on its file.
bool file_ahead_bare(const c_stelling& pos, Color k, int sq) {
    return (ray[sq][pawn_forward_direction[k]] & pos.by_piece[k][pawn]).empty();
}

// Against enough enemy pieces (w < 0): wants guards around the king and pawns in front of it.
int king_shelter(const c_stelling& pos, Color k, int w) {
    const int own_king = pos.king_square[k];
    const c_bitbord heavy = pos.by_piece[k][rook] | pos.by_piece[k][queen];
    const int guards = (king_attacks[own_king] & pos.by_color[k]).without(heavy).popcount();
    int shelter = guards < shelter_guard_count ? (shelter_guard_count - guards) * w : 0;
    if (file_ahead_bare(pos, k, own_king)) shelter += w;
    if (file_of(own_king) > 0 && file_ahead_bare(pos, k, own_king - 1)) shelter += w >> 1;
    if (file_of(own_king) < last_file && file_ahead_bare(pos, k, own_king + 1)) shelter += w >> 1;
    return shelter;
}

int colour_terms(const s_eval_context& c, Color k) {
    const int w = safety_weight(c.counts.piece_units[k ^ 1]);
    int sum = (king_table[c.pos.king_square[k]] - king_table_offset) * w;
    if (w < 0) sum += king_shelter(c.pos, k, w);
    if (c.counts.bishops[k] >= 2) sum += bishop_pair_bonus;
    if (c.counts.pawns[k] <= few_pawns_limit) sum -= few_pawns_penalty >> c.counts.pawns[k];
    return sum + doubled_pawns(c.pos.by_piece[k][pawn]);
}

bool blocked(const c_stelling& pos, Color k, Square pawn_square, Square front) {
    return pos.board[pawn_square] == make_piece(k, pawn) && pos.occupied.has(front);
}

// White's view: centre pawns that cannot leave their home rank shut in the pieces.
int blocked_centre(const c_stelling& pos) {
    int sum = 0;
    if (blocked(pos, white, sq_d2, sq_d3)) sum -= blocked_centre_penalty;
    if (blocked(pos, white, sq_e2, sq_e3)) sum -= blocked_centre_penalty;
    if (blocked(pos, black, sq_d7, sq_d6)) sum += blocked_centre_penalty;
    if (blocked(pos, black, sq_e7, sq_e6)) sum += blocked_centre_penalty;
    return sum;
}

// White's view: the side ahead in material gains from every piece traded.
int exchange_term(const s_eval_counts& counts, Color side, i16 material_balance) {
    int b = side == white ? material_balance : -material_balance;
    if (b == 0) return 0;
    if (b > exchange_balance_limit) b = exchange_balance_limit;
    if (b < -exchange_balance_limit) b = -exchange_balance_limit;
    return (exchange_units_base - counts.piece_units[white] - counts.piece_units[black]) * b * exchange_weight;
}

}  // namespace

// Terms are summed for white minus black in int; the magnitudes stay far
// inside 16 bits, so the result equals 16-bit arithmetic throughout.
i16 evaluate(const c_stelling& position, i16 material_balance) {
    s_eval_context c{position,
                     line_guards(position, white, black) | line_guards(position, black, white),
                     pawn_sets_of(position),
                     {},
                     {}};
    build_diagonal_blockers(position, c.pawns, c.blockers);
    int sum = piece_terms(c, white) - piece_terms(c, black);
    sum += colour_terms(c, white) - colour_terms(c, black);
    sum += blocked_centre(position);
    sum += exchange_term(c.counts, position.side, material_balance);
    return static_cast<i16>(position.side == white ? sum : -sum);
}
