// How much of the clock one move may take, and what is left after it: the one
// rule of both players under both protocols and at the console.
#pragma once

#include "game/clock.h"
#include "game/search_limits.h"

// The own moves the thinking time is shared over in a game without sessions,
// from the moves the side to move has played: fewer as the game goes on, but
// never so few that a long game is left without time.
u32 moves_left_estimate(u32 own_moves_made);
// The own moves whose GUI delay the clock holds back in a game without sessions.
u32 delay_moves_held(const s_clock& clock, i32 delay_ms);
// Milliseconds turned into tenths of a second, rounded to the nearest.
u32 elapsed_tenths(i32 milliseconds);
// The clock after a search that took elapsed tenths; a search that overran
// the clock leaves a second.
i32 clock_after_search(i32 clock_remaining, u32 elapsed);

// The time limits of one search.
struct s_time_plan {
    u32 moves_to_go = 0;      // the moves the thinking time is shared over
    u32 delay_moves = 0;      // the moves whose GUI delay the clock holds back
    u32 budget = 0;           // tenths of a second: the move's share, as shown
    bool timed = true;        // false: no time limit, only the front end ends the search
    bool fixed_time = false;  // a fixed time a move: what is not spent is lost, not saved
    bool instant = false;     // nothing worth thinking with: one shallow iteration, at once
    i32 delay_ms = 0;         // what the GUI is expected to charge for each move
    i32 share_ms = 0;         // the thinking time the move is meant to take
    i32 soft_limit_ms = 0;    // no iteration starts after this
    i32 hard_limit_ms = 0;    // the running iteration is cut this long after the start
};

// Milliseconds of thinking the move is meant to take: the clock, less the
// GUI's delay of this move and of the delay_moves - 1 to come (as far as the
// increment does not pay them), shared over moves_to_go, plus the increment
// beyond the delay.
i32 move_share_ms(const s_clock& clock, u32 moves_to_go, u32 delay_moves, i32 delay_ms);
// Milliseconds after which a search must end, whatever its iteration;
// move_time_ms: a fixed time a move, or 0.
i32 hard_limit_ms(const s_clock& clock, i32 move_time_ms, i32 share_ms, u32 moves_to_go, i32 delay_ms);
// The plan for a move on the clock to the search's limits; own_moves_made:
// the moves the side to move has played in the game so far.
s_time_plan plan_search(const s_clock& clock, const s_player_limits& limits, u32 own_moves_made);
// The plan of a search that began on the opponent's time, now that the move
// it expected has come, pondered_ms after its start (a ponder hit). Its
// limits are measured from the search's start, as every plan's are.
s_time_plan plan_after_ponder_hit(const s_clock& clock, const s_player_limits& limits, u32 own_moves_made,
                                  i32 pondered_ms);
// Whether an iteration that starts elapsed_ms after the search's start is
// likely to end within the hard limit, judged by how long the last one
// (last_ms) and the one before it (before_last_ms) took.
bool next_iteration_fits(i32 elapsed_ms, i32 last_ms, i32 before_last_ms, i32 hard_limit_ms);
