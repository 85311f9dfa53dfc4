// The one place where the search turns a position into a score.
#pragma once

#include "board/stelling.h"
#include "search/score.h"

// Scores the position for its side to move within the window [lower, upper]
// (score keys, same view). result's minor part on entry is the positional
// part last stored in that slot and enters the lazy material estimate.
// evaluations counts the static evaluations made.
void evaluate_leaf(const c_stelling& position, const s_material& material, i32 lower, i32 upper, s_result& result,
                   u32& evaluations);

// The score of an endgame-table byte: mate scores for wins and losses, else a draw.
s_score table_score(i8 v);
// An evaluation as a minor part: halved beyond one pawn, clamped to +-largest_minor.
i16 compress_evaluation(i32 r);
