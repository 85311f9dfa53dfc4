#include "search/time_control.h"

#include <algorithm>
#include <cstdint>

namespace {

// Weight of each piece type in the game phase: knight, bishop, rook 1, queen 2.
constexpr u32 phase_weight[8] = {0, 0, 1, 1, 1, 2, 0, 0};
constexpr u32 ending_moves = 50, thin_middlegame_moves = 75, middlegame_moves = 100;
constexpr u32 thin_middlegame_phase = 2;
constexpr i32 overrun_clock = 10;

// The GUI's delay. The GUI takes from the clock, for every move, its own
// time besides the thinking measured here (see c_gui_delay), so each move
// costs its thinking plus that delay. The delay of this move and of every
// move still to come is held back: only the rest of the clock is shared out
// as thinking time. Under an increment or a fixed time a move each move pays
// its own delay out of what it is given.
//
// The even rule. A move's even share is that rest shared over the moves to
// go, plus the increment. No iteration starts after half the share, since
// the next one takes a few times all before it: moves then spend about
// their share. A move may run past its share, up to three shares, only while
// what is left still gives each other move at least half its share: with
// moves_to_go moves, a move of (moves_to_go + 1) / 2 shares leaves exactly
// that. It never takes more than a quarter of the clock either, so a run of
// long moves cannot empty it. The latency reserve is kept back for the time
// between the front end's clock and ours (pipes, process scheduling on a
// busy machine); with the clock all but gone the least search still answers
// a legal move.
constexpr i64 share_multiple = 3;
constexpr i64 soft_share_divisor = 2;
constexpr i64 hard_share_divisor = 4;
constexpr i32 latency_reserve_ms = 100;
// Under a fixed time each move is judged on its own, with no clock left over
// to absorb one that comes late, so the reserve is twice as large there: on
// a busy machine moves came up to 200 ms after a 100 ms reserve's deadline.
constexpr i32 fixed_time_reserve_ms = 200;
constexpr i32 least_search_ms = 2;

i32 at_least_least_search(i64 ms) {
    if (ms < least_search_ms) return least_search_ms;
    return ms > max_move_time_ms ? max_move_time_ms : static_cast<i32>(ms);
}

}  // namespace

u32 moves_to_go(const c_basis_stelling& state) {
    u32 phase = 0;
    for (Piece p : state.board) phase += phase_weight[type_of(p)];
    if (phase == 0) return ending_moves;
    if (phase <= thin_middlegame_phase) return thin_middlegame_moves;
    return middlegame_moves;
}

u32 elapsed_tenths(i32 milliseconds) { return tenths_rounded(milliseconds); }

i32 clock_after_search(i32 clock_remaining, u32 elapsed) {
    if (elapsed == 0) return clock_remaining;
    if (static_cast<i64>(elapsed) < static_cast<i64>(clock_remaining) + overrun_clock)
        return static_cast<i32>(clock_remaining - static_cast<i64>(elapsed));
    return overrun_clock;
}

i32 even_share_ms(const s_clock& clock, u32 moves_to_go, i32 delay_ms) {
    const i64 to_go = moves_to_go > 0 ? moves_to_go : 1;
    const i64 thinking_ms = static_cast<i64>(clock.remaining) * ms_per_tenth - delay_ms * to_go;
    const i64 share = thinking_ms / to_go + static_cast<i64>(clock.increment) * ms_per_tenth;
    if (share <= 0) return 0;
    return share > max_move_time_ms ? max_move_time_ms : static_cast<i32>(share);
}

i32 hard_limit_ms(const s_clock& clock, u32 moves_to_go, i32 delay_ms) {
    if (clock.move_time_ms > 0) return at_least_least_search(clock.move_time_ms - delay_ms - fixed_time_reserve_ms);
    const i64 remaining_ms = static_cast<i64>(clock.remaining) * ms_per_tenth;
    const i64 share = even_share_ms(clock, moves_to_go, delay_ms);
    i64 available = std::min(share_multiple * share, share * (moves_to_go + 1) / 2);
    available = std::min({available, remaining_ms / hard_share_divisor, remaining_ms - delay_ms});
    return at_least_least_search(available - latency_reserve_ms);
}

s_time_plan plan_search(const s_clock& clock, u32 phase_moves_to_go, u32 own_moves_made) {
    s_time_plan plan;
    plan.moves_to_go = phase_moves_to_go;
    if (clock.infinite || clock.pondering) {
        plan.timed = false;
        return plan;
    }
    plan.delay_ms = clock.delay.estimate_ms();
    plan.hard_limit_ms = hard_limit_ms(clock, plan.moves_to_go, plan.delay_ms);
    if (clock.move_time_ms > 0) {
        // A fixed time for each move: an iteration that starts after half of
        // it would most likely be cut before it ends.
        plan.budget = static_cast<u32>(clock.move_time_ms / 2 / ms_per_tenth);
        plan.share_ms = at_least_least_search(clock.move_time_ms - plan.delay_ms);
        plan.soft_limit_ms = plan.share_ms / 2;
        return plan;
    }
    // Under a session control the clock is shared over the moves left in the session.
    const u32 session_left = clock.session_moves_left(own_moves_made);
    if (session_left != 0 && session_left < plan.moves_to_go) plan.moves_to_go = session_left;
    // With a second left or less, thinking would cost more than it brings:
    // the next moves' delays alone may take the rest. The move comes from one
    // shallow iteration, at once.
    if (static_cast<i64>(clock.remaining) * ms_per_tenth <= instant_move_clock_ms) {
        plan.instant = true;
        plan.hard_limit_ms = least_search_ms;
        return plan;
    }
    plan.share_ms = even_share_ms(clock, plan.moves_to_go, plan.delay_ms);
    plan.hard_limit_ms = hard_limit_ms(clock, plan.moves_to_go, plan.delay_ms);
    plan.soft_limit_ms = static_cast<i32>(std::min<i64>(plan.share_ms / soft_share_divisor, plan.hard_limit_ms));
    plan.budget = std::min(elapsed_tenths(plan.share_ms), static_cast<u32>(plan.hard_limit_ms / ms_per_tenth));
    return plan;
}

// On the clock the time already searched counts towards the move, as if the
// move had been thought from the search's start: the soft and hard limits stay
// where they are, so only the rest of them is taken from the clock, and a move
// that has pondered its share already is played at once. A fixed time a move
// is the move's own whatever came before: it runs from the hit.
s_time_plan plan_after_ponder_hit(const s_clock& clock, u32 phase_moves_to_go, u32 own_moves_made, i32 pondered_ms) {
    s_time_plan plan = plan_search(clock, phase_moves_to_go, own_moves_made);
    if (!plan.timed) return plan;
    if (pondered_ms < 0) pondered_ms = 0;
    if (clock.move_time_ms > 0) {
        plan.soft_limit_ms = at_least_least_search(static_cast<i64>(plan.soft_limit_ms) + pondered_ms);
        plan.hard_limit_ms = at_least_least_search(static_cast<i64>(plan.hard_limit_ms) + pondered_ms);
    } else if (plan.instant || pondered_ms >= plan.soft_limit_ms) {
        plan.soft_limit_ms = plan.hard_limit_ms = pondered_ms;
    }
    return plan;
}
