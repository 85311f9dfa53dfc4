// How much of the remaining clock one move may take, and what is left after it.
#pragma once

#include "board/basis_stelling.h"
#include "game/clock.h"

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

// The time limits of one search.
struct s_time_plan {
    u32 moves_to_go = 0;    // the moves the remaining clock is shared over
    u32 budget = 0;         // tenths of a second: no iteration starts after this
    bool timed = true;      // false: no time limit, only the front end ends the search
    i32 hard_limit_ms = 0;  // the running iteration is cut this long after the start
};

// Milliseconds after which a search must end, whatever its iteration, when
// the clock is shared over moves_to_go moves.
i32 hard_limit_ms(const s_clock& clock, u32 moves_to_go);
// The plan for a move: phase_moves_to_go from the position, own_moves_made
// the moves the side to move has played in the game so far.
s_time_plan plan_search(const s_clock& clock, u32 phase_moves_to_go, u32 own_moves_made);
