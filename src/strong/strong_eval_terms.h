// The strong player's own evaluation: a middle-game and an endgame sum of
// weight times count over its features (eval_weights.h), blended by the game
// phase. The same code counts the features for the tuner (the trace), so the
// sum of weight times coefficient reproduces the evaluation exactly.
#pragma once

#include "board/stelling.h"
#include "strong/eval_weights.h"

// The phase runs from 0 (pawns and kings) to phase_full (every piece on the
// board, or more after promotions), counted by non-pawn material.
constexpr int phase_full = 24;
constexpr int phase_units[8] = {0, 0, 1, 1, 2, 4, 0, 0};

// The counts behind one evaluation: white's minus black's for each weight.
struct s_eval_trace {
    i16 coefficients[eval_weight_count];
    int phase;
    Color side;
};

// Centipawns from the side to move's view.
int own_evaluation(const c_stelling& pos);
// Counts the position's features into trace (cleared first).
void trace_own_evaluation(const c_stelling& pos, s_eval_trace& trace);
// The evaluation a trace gives with the weights: own_evaluation's exactly when
// they are eval_weights.
int evaluation_from_trace(const s_eval_trace& trace, const s_weight* weights);

// The blend of the two sums by phase, from white's view.
constexpr int tapered(int mg, int eg, int phase) { return (mg * phase + eg * (phase_full - phase)) / phase_full; }
