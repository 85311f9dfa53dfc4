// Pawn-structure tests and the score of a single pawn.
#pragma once

#include "board/attacks.h"
#include "eval/eval_tables.h"

constexpr int forward_step(Color k) { return k == white ? 8 : -8; }
constexpr int relative_rank(Color k, int sq) { return k == white ? rank_of(sq) : last_rank - rank_of(sq); }

// A pawn of k defends sq.
inline bool pawn_protected(const c_stelling& pos, Color k, int sq) {
    return (pawn_attacks[k ^ 1][sq] & pos.by_piece[k][pawn]).any();
}

// An enemy pawn attacks sq, or can attack it after one step, from one side;
// side_step is -1 (west) or +1 (east). An own pawn two files away on sq's
// rank could take the advancing pawn, so that side is left out.
inline bool pawn_threat_from(const c_stelling& pos, Color k, int sq, int side_step) {
    const int file = file_of(sq) + 2 * side_step;
    if (file >= 0 && file <= last_file && pos.board[sq + 2 * side_step] == make_piece(k, pawn)) return false;
    const int a = sq + forward_step(k) + side_step;
    const c_bitbord enemy = pos.by_piece[k ^ 1][pawn];
    if (enemy.has(a)) return true;
    return !pos.occupied.has(a) && enemy.has(a + forward_step(k));
}

// An enemy pawn attacks sq or can attack it after a single step.
inline bool pawn_threatened(const c_stelling& pos, Color k, int sq) {
    if (relative_rank(k, sq) >= last_rank - 1) return false;
    if (file_of(sq) > 0 && pawn_threat_from(pos, k, sq, -1)) return true;
    return file_of(sq) < last_file && pawn_threat_from(pos, k, sq, +1);
}

// Table value, support, and the passed-pawn bonus of k's pawn on sq.
i16 evaluate_pawn(const c_stelling& pos, Color k, int sq);
