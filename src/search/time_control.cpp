#include "search/time_control.h"

#include <cstdint>

namespace {

// Weight of each piece type in the game phase: knight, bishop, rook 1, queen 2.
constexpr u32 phase_weight[8] = {0, 0, 1, 1, 1, 2, 0, 0};
constexpr u32 ending_moves = 50, thin_middlegame_moves = 75, middlegame_moves = 100;
constexpr u32 thin_middlegame_phase = 2;
constexpr i32 overrun_clock = 10;
constexpr i32 ms_per_tenth = 100;

// The hard limit. An iteration can take many times the one before it, so the
// budget alone cannot keep a move within the clock. A move may overrun its
// even share of the clock (the budget before rounding) three times, and never
// take more than a quarter of the clock left: a run of such moves still
// leaves the clock for the moves to come. The reserve is kept back for the
// time between the front end's clock and ours (pipes, process scheduling on
// a busy machine, the front end's own work); with the clock all but gone the
// least search still answers a legal move.
constexpr i32 hard_share_divisor = 4;
constexpr i64 share_multiple = 3;
constexpr i32 latency_reserve_ms = 100;
// Under a fixed time each move is judged on its own, with no clock left over
// to absorb one that comes late, so the reserve is twice as large there: on
// a busy machine moves came up to 200 ms after a 100 ms reserve's deadline.
constexpr i32 fixed_time_reserve_ms = 200;
constexpr i32 least_search_ms = 2;

}  // namespace

u32 moves_to_go(const c_basis_stelling& state) {
    u32 phase = 0;
    for (Piece p : state.board) phase += phase_weight[type_of(p)];
    if (phase == 0) return ending_moves;
    if (phase <= thin_middlegame_phase) return thin_middlegame_moves;
    return middlegame_moves;
}

u32 move_budget(i32 clock_remaining, u32 moves_to_go) {
    const i64 share = static_cast<i64>(moves_to_go / 2) + clock_remaining;
    // A clock overdrawn beyond the rounding allowance leaves nothing to spend.
    if (share <= 0) return 0;
    return static_cast<u32>(share) / moves_to_go;
}

u32 elapsed_tenths(i32 milliseconds) {
    if (milliseconds < 0) return 0;
    return static_cast<u32>((static_cast<i64>(milliseconds) + ms_per_tenth / 2) / ms_per_tenth);
}

i32 clock_after_search(i32 clock_remaining, u32 elapsed) {
    if (elapsed == 0) return clock_remaining;
    if (static_cast<i64>(elapsed) < static_cast<i64>(clock_remaining) + overrun_clock)
        return static_cast<i32>(clock_remaining - static_cast<i64>(elapsed));
    return overrun_clock;
}

i32 hard_limit_ms(const s_clock& clock, u32 moves_to_go) {
    i64 available = clock.move_time_ms;
    i64 reserve = fixed_time_reserve_ms;
    if (available <= 0) {
        reserve = latency_reserve_ms;
        const i64 remaining_ms = static_cast<i64>(clock.remaining) * ms_per_tenth;
        available = remaining_ms / hard_share_divisor;
        i64 share_ms = moves_to_go > 0 ? remaining_ms / moves_to_go : remaining_ms;
        if (clock.increment > 0) share_ms += static_cast<i64>(clock.increment) * ms_per_tenth;
        if (share_multiple * share_ms < available) available = share_multiple * share_ms;
    }
    const i64 limit = available - reserve;
    return limit < least_search_ms ? least_search_ms : static_cast<i32>(limit);
}

s_time_plan plan_search(const s_clock& clock, u32 phase_moves_to_go, u32 own_moves_made) {
    s_time_plan plan;
    plan.moves_to_go = phase_moves_to_go;
    if (clock.infinite) {
        plan.timed = false;
        return plan;
    }
    if (clock.move_time_ms > 0) {
        // A fixed time for each move: an iteration that starts after half of
        // it would most likely be cut before it ends.
        plan.budget = static_cast<u32>(clock.move_time_ms / 2 / ms_per_tenth);
        plan.hard_limit_ms = hard_limit_ms(clock, plan.moves_to_go);
        return plan;
    }
    // Under a session control the clock is shared over the moves left in the session.
    const u32 session_left = clock.session_moves_left(own_moves_made);
    if (session_left != 0 && session_left < plan.moves_to_go) plan.moves_to_go = session_left;
    plan.budget = move_budget(clock.remaining, plan.moves_to_go);
    // The increment comes back after every move, so each move may spend it too.
    if (clock.increment > 0) plan.budget += static_cast<u32>(clock.increment);
    plan.hard_limit_ms = hard_limit_ms(clock, plan.moves_to_go);
    const u32 hard_tenths = static_cast<u32>(plan.hard_limit_ms / ms_per_tenth);
    if (plan.budget > hard_tenths) plan.budget = hard_tenths;
    return plan;
}
