// How much of the remaining clock one move may take, and what is left after it.
#pragma once

#include "board/basis_stelling.h"
#include "game/clock.h"

// Fewer pieces, fewer moves left to play: 50 with no knight, bishop, rook or
// queen, 75 with a little of them, 100 otherwise.
u32 moves_to_go(const c_basis_stelling& state);
// Milliseconds turned into tenths of a second, rounded to the nearest.
u32 elapsed_tenths(i32 milliseconds);
// The clock after a search that took elapsed tenths; a search that overran
// the clock leaves a second.
i32 clock_after_search(i32 clock_remaining, u32 elapsed);

// The time limits of one search.
struct s_time_plan {
    u32 moves_to_go = 0;    // the moves the remaining clock is shared over
    u32 budget = 0;         // tenths of a second: the move's even share of the clock, as shown
    bool timed = true;      // false: no time limit, only the front end ends the search
    bool instant = false;   // the clock is all but gone: one shallow iteration, at once
    i32 delay_ms = 0;       // what the GUI is expected to charge for each move
    i32 share_ms = 0;       // the move's even share of the thinking time
    i32 soft_limit_ms = 0;  // no iteration starts after this
    i32 hard_limit_ms = 0;  // the running iteration is cut this long after the start
};

// With this much of the clock left or less, the move is played at once.
constexpr i32 instant_move_clock_ms = 1000;

// Milliseconds of thinking one move may have on average: the clock, less the
// GUI's delay for this move and each of the moves_to_go - 1 to come, shared
// evenly, plus the increment that comes back after the move.
i32 even_share_ms(const s_clock& clock, u32 moves_to_go, i32 delay_ms);
// Milliseconds after which a search must end, whatever its iteration.
i32 hard_limit_ms(const s_clock& clock, u32 moves_to_go, i32 delay_ms);
// The plan for a move: phase_moves_to_go from the position, own_moves_made
// the moves the side to move has played in the game so far.
s_time_plan plan_search(const s_clock& clock, u32 phase_moves_to_go, u32 own_moves_made);
// The plan of a search that began on the opponent's time, now that the move
// it expected has come, pondered_ms after its start (a ponder hit). Its
// limits are measured from the search's start, as every plan's are.
s_time_plan plan_after_ponder_hit(const s_clock& clock, u32 phase_moves_to_go, u32 own_moves_made, i32 pondered_ms);
