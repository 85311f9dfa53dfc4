#include "search/search_limiter.h"

#include <cassert>

#include "search/process_clock.h"

void c_search_limiter::start(const s_player_limits& wanted, bool limits_apply, u32 own_moves_made,
                             bool instant_runs_out) {
    assert(clock);
    search_start_ms = clock_start_ms = process_clock_ms();
    limits = wanted;
    apply = limits_apply;
    own_moves = own_moves_made;
    new_plan = false;
    on_opponent_time = apply && limits.pondering;
    time_plan = plan_search(*clock, limits, own_moves);
    timed_search = apply && time_plan.timed;
    deadline_set = timed_search && !(instant_runs_out && instant());
}

e_stop c_search_limiter::limit_reached(u64 nodes) const {
    if (deadline_set && process_clock_ms() >= deadline_ms()) return e_stop::move_now;
    if (apply && limits.nodes != 0 && nodes >= limits.nodes) return e_stop::move_now;
    return e_stop::none;
}

e_stop c_search_limiter::poll_front_end() {
    if (!stop_source) return e_stop::none;
    const e_stop asked = stop_source->poll();
    if (asked != e_stop::ponder_hit) return asked;
    go_on_clock();
    return timed_search && clock_start_ms >= deadline_ms() ? e_stop::move_now : e_stop::none;
}

// The move pondered on was played: from now on the search runs on the clock,
// with the time already searched counted towards the move.
void c_search_limiter::go_on_clock() {
    if (!on_opponent_time) return;
    on_opponent_time = false;
    clock_start_ms = process_clock_ms();
    time_plan = plan_after_ponder_hit(*clock, limits, own_moves, clock_start_ms - search_start_ms);
    timed_search = deadline_set = time_plan.timed;
    new_plan = true;
}

// Only the time on the clock is charged: none while the search was on the
// opponent's time. It is compared with the GUI's next report of the clock
// to learn the GUI's delay.
bool c_search_limiter::charge(i32 elapsed_ms) {
    if (!apply || on_opponent_time) return false;
    const i32 on_clock_ms = elapsed_ms - (clock_start_ms - search_start_ms);
    clock->remaining = clock_after_search(clock->remaining, elapsed_tenths(on_clock_ms));
    clock->search_ms = on_clock_ms;
    return true;
}
