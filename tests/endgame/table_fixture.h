// The generated tables loaded around a test, and probe answers read as game
// results.
#pragma once

#include "endgame/endgame.h"
#include "support/loaded_tables.h"

// A probe answer read as a game result for the side to move.
struct s_answer {
    enum kind_t { draw, win, loss, invalid } kind;
    int moves;
};

inline s_answer answer_of(i8 v) {
    if (v == 1 || v == -1 || v == 63 || v == -63) return {s_answer::draw, 0};
    if (is_table_win(v)) return {s_answer::win, win_moves(v)};
    if (is_table_loss(v)) return {s_answer::loss, loss_moves(v)};
    return {s_answer::invalid, 0};
}
