#include "search/time_control.h"

#include <algorithm>

namespace {

// The moves left. A game is planned to last 40 more own moves at its start,
// one fewer for every two played, and never fewer than 30: games between
// programs often run past move 60, and the thinking time of a long game
// should thin out rather than run dry.
constexpr u32 opening_moves_left = 40;
constexpr u32 least_moves_left = 30;
constexpr u32 moves_played_per_move_left = 2;
// The GUI's delay. The GUI takes from the clock, for every move, its own time
// besides the thinking measured here (see c_gui_delay), and a game without
// sessions may last well beyond the moves estimated. So the clock holds back
// that delay for the moves it plans to be able to play: 55, and up to 100
// while their delays take no more than half the clock (a long game at a
// slow control must not run dry at move 130). Under a session control: the
// moves to the next session exactly, when the clock fills up again. At ten
// seconds with a GUI that charges 100 ms a move 5.5 s are held back: moves
// that spend their share can still play about 80 moves.
constexpr u32 least_delay_moves = 55;
constexpr u32 most_delay_moves = 100;
constexpr i64 delay_clock_divisor = 2;
// The increment. What comes back after a move beyond its delay is spent on
// the move, but never more than a fifth of the clock: with the clock low the
// move thinks less and the clock fills up again.
constexpr i64 increment_clock_divisor = 5;
// The hard limit. A move may run past its share, up to four shares, only
// while what is left still gives each other move of a session at least half
// its share. It never takes more than a quarter of the clock, so a run of
// long moves cannot empty it, and it always leaves the clock this move's
// delay and the margin.
constexpr i64 hard_share_multiple = 4;
constexpr i64 hard_clock_divisor = 4;
// The margin, beyond the learned delay, for the time between the search's
// deadline and the move's arrival at the GUI: the search's last look at the
// clock, the move's output, a busy machine.
constexpr i32 latency_margin_ms = 50;
// No iteration starts after half the share: the next one would take a few
// times all before it, so that moves spend about their share.
constexpr i64 soft_share_divisor = 2;
// A move with less than this to think plays at once the move of one shallow
// iteration: a search cut this soon says nothing more.
constexpr i32 instant_share_ms = 5;
constexpr i32 least_search_ms = 2;
constexpr i32 overrun_clock = 10;
// An iteration is taken to last as much longer than the last one as the last
// did than the one before it, within these bounds (in tenths of the last).
constexpr i64 least_growth_tenths = 15, most_growth_tenths = 60, unknown_growth_tenths = 20;

i32 at_least_least_search(i64 ms) {
    if (ms < least_search_ms) return least_search_ms;
    return ms > max_move_time_ms ? max_move_time_ms : static_cast<i32>(ms);
}

i64 clock_ms(const s_clock& clock) { return ms_from_tenths(clock.remaining); }

// Under a fixed time a move each move is judged on its own: it has the time
// less its delay and the margin, all of it, since what it does not spend is lost.
s_time_plan fixed_time_plan(const s_clock& clock, i32 move_time_ms, s_time_plan plan) {
    plan.fixed_time = true;
    plan.hard_limit_ms = hard_limit_ms(clock, move_time_ms, 0, 0, plan.delay_ms);
    plan.share_ms = plan.soft_limit_ms = plan.hard_limit_ms;
    plan.budget = elapsed_tenths(plan.share_ms);
    return plan;
}

}  // namespace

u32 moves_left_estimate(u32 own_moves_made) {
    const u32 fewer = own_moves_made / moves_played_per_move_left;
    if (fewer >= opening_moves_left - least_moves_left) return least_moves_left;
    return opening_moves_left - fewer;
}

u32 elapsed_tenths(i32 milliseconds) { return tenths_rounded(milliseconds); }

i32 clock_after_search(i32 clock_remaining, u32 elapsed) {
    if (elapsed == 0) return clock_remaining;
    if (static_cast<i64>(elapsed) < static_cast<i64>(clock_remaining) + overrun_clock)
        return static_cast<i32>(clock_remaining - static_cast<i64>(elapsed));
    return overrun_clock;
}

u32 delay_moves_held(const s_clock& clock, i32 delay_ms) {
    if (delay_ms <= 0) return least_delay_moves;
    const i64 affordable = std::max<i64>(clock_ms(clock), 0) / delay_clock_divisor / delay_ms;
    return static_cast<u32>(std::clamp<i64>(affordable, least_delay_moves, most_delay_moves));
}

i32 move_share_ms(const s_clock& clock, u32 moves_to_go, u32 delay_moves, i32 delay_ms) {
    const i64 to_go = std::max<u32>(moves_to_go, 1);
    const i64 later_moves = std::max<u32>(delay_moves, 1) - 1;
    const i64 increment_ms = ms_from_tenths(clock.increment);
    const i64 unpaid_delay_ms = std::max<i64>(delay_ms - increment_ms, 0);
    const i64 thinking_ms = clock_ms(clock) - delay_ms - later_moves * unpaid_delay_ms;
    i64 share = std::max<i64>(thinking_ms, 0) / to_go;
    share += std::clamp<i64>(increment_ms - delay_ms, 0, std::max<i64>(clock_ms(clock), 0) / increment_clock_divisor);
    return static_cast<i32>(std::min<i64>(share, max_move_time_ms));
}

i32 hard_limit_ms(const s_clock& clock, i32 move_time_ms, i32 share_ms, u32 moves_to_go, i32 delay_ms) {
    if (move_time_ms > 0) return at_least_least_search(static_cast<i64>(move_time_ms) - delay_ms - latency_margin_ms);
    const i64 remaining_ms = clock_ms(clock);
    i64 limit = std::min(hard_share_multiple * share_ms, static_cast<i64>(share_ms) * (moves_to_go + 1) / 2);
    limit = std::min({limit, remaining_ms / hard_clock_divisor, remaining_ms - delay_ms - latency_margin_ms});
    return at_least_least_search(limit);
}

s_time_plan plan_search(const s_clock& clock, const s_player_limits& limits, u32 own_moves_made) {
    s_time_plan plan;
    plan.delay_ms = clock.delay.estimate_ms();
    // Under a session control the thinking and the delays are planned for
    // the moves left in the session exactly: then the clock fills up again.
    const u32 session_left = clock.session_moves_left(own_moves_made);
    plan.moves_to_go = session_left != 0 ? session_left : moves_left_estimate(own_moves_made);
    plan.delay_moves = session_left != 0 ? session_left : delay_moves_held(clock, plan.delay_ms);
    if (limits.infinite || limits.pondering) {
        plan.timed = false;
        return plan;
    }
    if (limits.move_time_ms > 0) return fixed_time_plan(clock, limits.move_time_ms, plan);
    plan.share_ms = move_share_ms(clock, plan.moves_to_go, plan.delay_moves, plan.delay_ms);
    plan.hard_limit_ms = hard_limit_ms(clock, 0, plan.share_ms, plan.moves_to_go, plan.delay_ms);
    // With the clock all but spent, or nothing to think with once the
    // delays of the moves to come are held back, the move comes from one
    // shallow iteration, at once.
    if (plan.share_ms < instant_share_ms || clock_ms(clock) - plan.delay_ms - latency_margin_ms < instant_share_ms) {
        plan.instant = true;
        plan.share_ms = 0;
        plan.hard_limit_ms = least_search_ms;
        return plan;
    }
    plan.soft_limit_ms = static_cast<i32>(std::min<i64>(plan.share_ms / soft_share_divisor, plan.hard_limit_ms));
    plan.budget = std::min(elapsed_tenths(plan.share_ms), static_cast<u32>(plan.hard_limit_ms / ms_per_tenth));
    return plan;
}

// On the clock the time already searched counts towards the move, as if the
// move had been thought from the search's start: the soft and hard limits stay
// where they are, so only the rest of them is taken from the clock, and a move
// that has pondered past its soft limit already is played at once. A fixed
// time a move is the move's own whatever came before: it runs from the hit.
s_time_plan plan_after_ponder_hit(const s_clock& clock, const s_player_limits& limits, u32 own_moves_made,
                                  i32 pondered_ms) {
    s_player_limits on_clock = limits;
    on_clock.pondering = false;
    s_time_plan plan = plan_search(clock, on_clock, own_moves_made);
    if (!plan.timed) return plan;
    if (pondered_ms < 0) pondered_ms = 0;
    if (plan.fixed_time) {
        plan.soft_limit_ms = at_least_least_search(static_cast<i64>(plan.soft_limit_ms) + pondered_ms);
        plan.hard_limit_ms = at_least_least_search(static_cast<i64>(plan.hard_limit_ms) + pondered_ms);
        plan.share_ms = plan.hard_limit_ms;
    } else if (plan.instant || pondered_ms >= plan.soft_limit_ms) {
        plan.soft_limit_ms = plan.hard_limit_ms = pondered_ms;
    }
    return plan;
}

bool next_iteration_fits(i32 elapsed_ms, i32 last_ms, i32 before_last_ms, i32 hard_limit_ms) {
    if (last_ms <= 0) return elapsed_ms < hard_limit_ms;
    const i64 growth_tenths = before_last_ms <= 0 ? unknown_growth_tenths
                                                  : std::clamp<i64>(static_cast<i64>(last_ms) * 10 / before_last_ms,
                                                                    least_growth_tenths, most_growth_tenths);
    return elapsed_ms + static_cast<i64>(last_ms) * growth_tenths / 10 <= hard_limit_ms;
}
