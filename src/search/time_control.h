// How much of the remaining clock one move may take, and what is left after it.
#pragma once

#include "board/basis_stelling.h"

// Fewer pieces, fewer moves left to play: 50 with no knight, bishop, rook or
// queen, 75 with a little of them, 100 otherwise.
u32 moves_to_go(const c_basis_stelling& state);
// Tenths of a second for one move: the remaining clock shared evenly, rounded.
u32 move_budget(i32 clock_remaining, u32 moves_to_go);
// Milliseconds turned into tenths of a second, rounded to the nearest.
u32 elapsed_tenths(i32 milliseconds);
// The clock after a search that took elapsed tenths; a search that overran
// the clock leaves a second.
i32 clock_after_search(i32 clock_remaining, u32 elapsed);
