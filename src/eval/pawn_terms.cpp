#include "eval/pawn_terms.h"

namespace {

// Own pawns beside sq, defending it, or defending the square behind it.
c_bitbord pawn_supporters(const c_stelling& pos, Color k, int sq) {
    const c_bitbord beside = king_attacks[sq] & c_bitbord(rank_bits(rank_of(sq)));
    const c_bitbord behind = pawn_attacks[k ^ 1][sq] | pawn_attacks[k ^ 1][sq - forward_step(k)];
    return (beside | behind) & pos.by_piece[k][pawn];
}

// No enemy pawn ahead on the neighbouring files (the own file is tested by the caller).
bool neighbours_clear(const c_stelling& pos, Color k, int sq) {
    const u8 ahead = pawn_forward_direction[k];
    const c_bitbord enemy = pos.by_piece[k ^ 1][pawn];
    if (file_of(sq) > 0 && (ray[sq - 1][ahead] & enemy).any()) return false;
    return file_of(sq) == last_file || (ray[sq + 1][ahead] & enemy).empty();
}

// How freely a passed pawn can step on: blocked, contested or covered.
int passer_factor_of(const c_stelling& pos, Color k, int sq) {
    const int t = sq + forward_step(k);
    int factor = passer_factor;
    if (pos.by_color[k ^ 1].has(t)) factor -= 2;
    else if (is_attacked(pos, k ^ 1, t)) factor -= 1;
    if (is_attacked(pos, k, t)) factor += 1;
    return factor;
}

}  // namespace

i16 evaluate_pawn(const c_stelling& pos, Color k, int sq) {
    const int rel = k == white ? sq : sq ^ mirror_ranks;
    int s = pawn_table_weight * pawn_table[rel];
    const bool supported = pawn_supporters(pos, k, sq).any();
    const bool front_open = (ray[sq][pawn_forward_direction[k]] & pos.by_piece[k ^ 1][pawn]).empty();
    if (!supported) s -= front_open ? lone_pawn_open_penalty : lone_pawn_blocked_penalty;
    if (!front_open || !neighbours_clear(pos, k, sq)) return static_cast<i16>(s);
    const int rank = relative_rank(k, sq);
    int v = passed_pawn_bonus[rank];
    if (supported && rank >= supported_passer_rank) v += supported_passer_bonus;
    s += v * passer_factor_of(pos, k, sq);
    return static_cast<i16>(s);
}
