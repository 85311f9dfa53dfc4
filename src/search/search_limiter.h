// When a player's search stops, and what it costs the clock: the one rule of
// both players. The limits (depth, nodes, a fixed time, no limit, the
// opponent's time) and the clock's soft and hard limits are set at the
// search's start; the front end may stop the search or report a ponder hit,
// after which the search runs on the clock; the time on the clock is charged.
#pragma once

#include "game/clock.h"
#include "game/search_limits.h"
#include "search/search_stop.h"
#include "search/time_control.h"

class c_search_limiter {
public:
    // The clock the search reads and charges; the front end's stop, or null:
    // only the limits end the search.
    void attach(s_clock* search_clock, c_search_stop* front_end_stop) {
        clock = search_clock;
        stop_source = front_end_stop;
    }

    // At the search's start. Without limits_apply (a fixed depth for a
    // benchmark) neither the limits nor the clock end it, and nothing is
    // charged. An instant plan (the clock all but spent) runs one iteration
    // to its end when instant_runs_out, else to the hard limit.
    void start(const s_player_limits& wanted, bool limits_apply, u32 own_moves_made, bool instant_runs_out);

    // The deadline or the node limit reached: move_now, else none.
    e_stop limit_reached(u64 nodes) const;
    // What the front end asks; a ponder hit puts the search on the clock and
    // asks for the move at once when the time is already spent.
    e_stop poll_front_end();
    // True once after a ponder hit gave the search a new plan.
    bool take_new_plan() {
        const bool taken = new_plan;
        new_plan = false;
        return taken;
    }

    // Charges the clock with the time since the search's start, less the
    // time on the opponent's; false when nothing was charged.
    bool charge(i32 elapsed_ms);

    // The depth the search may reach: its own, or the limits' when less.
    int last_depth(int own_last) const {
        return apply && limits.depth != 0 && limits.depth < own_last ? limits.depth : own_last;
    }
    // The search has ended with no time limit and without a depth or node
    // limit to answer at: the answer waits until the front end asks for it.
    bool waits_for_stop() const {
        return apply && !timed_search && (limits.infinite || on_opponent_time) && limits.depth == 0 &&
               limits.nodes == 0;
    }

    const s_time_plan& plan() const { return time_plan; }
    // The clock ends the search.
    bool timed() const { return timed_search; }
    // Instant: one shallow iteration, at once.
    bool instant() const { return apply && time_plan.instant; }
    bool pondering() const { return on_opponent_time; }
    bool limited() const { return apply; }
    i32 start_ms() const { return search_start_ms; }
    i32 deadline_ms() const { return search_start_ms + time_plan.hard_limit_ms; }
    const s_player_limits& current() const { return limits; }

private:
    s_clock* clock = nullptr;
    c_search_stop* stop_source = nullptr;
    s_player_limits limits;
    s_time_plan time_plan;
    bool apply = true;
    bool timed_search = false;
    bool deadline_set = false;
    bool on_opponent_time = false;
    bool new_plan = false;
    i32 search_start_ms = 0;
    i32 clock_start_ms = 0;  // from which the search's time is charged
    u32 own_moves = 0;

    void go_on_clock();
};
