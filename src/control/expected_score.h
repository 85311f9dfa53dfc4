// From an evaluation to the score a side can expect from the position, and
// from the expected score a move gives away to its class. The logistic
// model's scale is fitted on the program's own games (bench/data/review_fit.py).
#pragma once

#include "control/position_analysis.h"

// P(White scores) = 1 / (1 + exp(-centipawns / scale)).
constexpr double expected_score_scale = 159.0;

// A move's class by the expected score it gives away: inaccuracy ?!, mistake ?, blunder ??.
enum class e_move_class : u8 { none, inaccuracy, mistake, blunder };
constexpr int move_class_count = 4;

// The least losses of each class, in expected score (half a point is a draw
// given away from a won position).
constexpr double inaccuracy_loss = 0.05;
constexpr double mistake_loss = 0.10;
constexpr double blunder_loss = 0.15;

// The share of the points the side can expect, 0 to 1; a mate is all or nothing.
double expected_score(const s_evaluation& e, Color side);
e_move_class class_of_loss(double loss);

// Centipawns with a mate counted as the largest advantage, for averages and graphs.
constexpr int evaluation_clip_centipawns = 1000;
int clipped_centipawns(const s_evaluation& e);
