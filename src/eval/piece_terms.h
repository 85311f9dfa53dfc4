// Scores of rooks and of free diagonals for bishops and queens.
#pragma once

#include "eval/pawn_terms.h"

// Own files-b-g pawns, enemy files-b-g pawns that their own pawns defend, and
// the own king off the rim: what closes a diagonal for k's bishops and queens.
using diagonal_blocker_sets = c_bitbord[2];
void build_diagonal_blockers(const c_stelling& pos, const s_pawn_sets& sets, diagonal_blocker_sets& blockers);

// 0..12: the share of sq's long-reaching diagonals that no blocker of k closes.
int diagonal_freedom(const diagonal_blocker_sets& blockers, Color k, int sq);

// Open and half-open files, nearness to the enemy king, a rook shut in by its own king.
i16 evaluate_rook(const c_stelling& pos, Color k, int sq);
