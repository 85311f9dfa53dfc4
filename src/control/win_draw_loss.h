// From an evaluation to the chances of a win, a draw and a loss, as a GUI
// shows them beside the score (UCI_ShowWDL). The model is fitted on the
// program's own games (bench/data/wdl_fit.py, bench/data/WDL_FIT.md):
//   win  = 1 / (1 + exp((a - cp) / b)),  loss = 1 / (1 + exp((a + cp) / b)),
// the draw what is left, where a and b follow the material on the board:
// the fewer the pieces, the wider the band of evaluations that are drawn.
#pragma once

#include "board/basis_stelling.h"

// Permille, from the side to move's view; the three sum to exactly 1000.
struct s_win_draw_loss {
    int win = 0;
    int draw = 1000;
    int loss = 0;

    bool operator==(const s_win_draw_loss&) const = default;
};

// The material both sides have, counted pawn 1, knight and bishop 3, rook 5,
// queen 9 (the start position has 78).
int wdl_material(const c_basis_stelling& position);

// The model's a and b at this material: a = a0 + a1 * t, b = b0 + b1 * t,
// t = material / wdl_material_scale, the material held within its range.
constexpr double wdl_a0 = 188.1;
constexpr double wdl_a1 = -138.7;
constexpr double wdl_b0 = 74.0;
constexpr double wdl_b1 = 122.1;
constexpr int wdl_material_scale = 78;
constexpr int wdl_least_material = 10;
constexpr int wdl_greatest_material = 78;
// The curves part around an even score (a > 0): there the draw has its share.
static_assert(wdl_a0 + wdl_a1 * wdl_least_material / wdl_material_scale > 0 && wdl_a0 + wdl_a1 > 0);
static_assert(wdl_b0 + wdl_b1 * wdl_least_material / wdl_material_scale > 0 && wdl_b0 + wdl_b1 > 0);

s_win_draw_loss win_draw_loss(int centipawns, int material);
// A mate found: all or nothing.
s_win_draw_loss win_draw_loss_of_mate(bool side_to_move_mates);
