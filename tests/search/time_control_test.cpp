#include "search/time_control.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// 40 at the start, one fewer for every two moves played, never below 30.
TEST(TimeControl, MovesLeftFollowTheMoveNumber) {
    const u32 expected[][2] = {{0, 40}, {1, 40}, {2, 39}, {10, 35}, {19, 31}, {20, 30}, {21, 30}, {200, 30}};
    for (const auto& e : expected) EXPECT_EQ(moves_left_estimate(e[0]), e[1]) << e[0];
}

TEST(TimeControl, ElapsedIsRoundedToTenths) {
    EXPECT_EQ(elapsed_tenths(0), 0u);
    EXPECT_EQ(elapsed_tenths(49), 0u);
    EXPECT_EQ(elapsed_tenths(50), 1u);
    EXPECT_EQ(elapsed_tenths(2549), 25u);
    EXPECT_EQ(elapsed_tenths(2550), 26u);
}

TEST(TimeControl, ClockAfterSearch) {
    EXPECT_EQ(clock_after_search(20, 25), -5);
    EXPECT_EQ(clock_after_search(20, 31), 10);
    EXPECT_EQ(clock_after_search(20, 29), -9);
    EXPECT_EQ(clock_after_search(3000, 30), 2970);
    EXPECT_EQ(clock_after_search(-5, 0), -5);  // an instant search leaves the clock alone
}

// A clock with the limits of the search on it: the plan is made from both.
struct s_clocked : s_clock {
    s_player_limits limits;
    void after_move(u32 own_moves_made) { s_clock::after_move(own_moves_made, limits.clock_control()); }
};

s_time_plan plan_search(const s_clocked& clock, u32 own_moves_made) {
    return plan_search(clock, clock.limits, own_moves_made);
}

s_time_plan plan_after_ponder_hit(const s_clocked& clock, u32 own_moves_made, i32 pondered_ms) {
    return plan_after_ponder_hit(clock, clock.limits, own_moves_made, pondered_ms);
}

// A clock as the front end sets it; delay_ms is the GUI's delay it has learned.
s_clocked clock_of(i32 remaining, i32 increment = 0, u32 moves_per_session = 0, i32 move_time_ms = 0,
                   i32 delay_ms = 0) {
    s_clocked clock;
    clock.base = remaining;
    clock.remaining = remaining;
    clock.increment = increment;
    clock.moves_per_session = moves_per_session;
    clock.limits.move_time_ms = move_time_ms;
    clock.delay.set_floor(delay_ms);
    return clock;
}

s_clocked with_delay(s_clocked clock, i32 delay_ms) {
    clock.delay.set_floor(delay_ms);
    return clock;
}

s_clocked uci_moves_to_go(i32 remaining, u32 moves_to_go) {
    s_clocked clock = clock_of(remaining);
    clock.moves_to_go = moves_to_go;
    return clock;
}

// The delays of 55 moves are held back, and of up to 100 while they take no
// more than half the clock; a session holds back those of its own moves.
TEST(TimeControl, DelaysHeldBackForTheMovesPlanned) {
    EXPECT_EQ(delay_moves_held(clock_of(100), 100), 55u);     // ten seconds
    EXPECT_EQ(delay_moves_held(clock_of(150), 100), 75u);     // 15 s: 75 delays take half of it
    EXPECT_EQ(delay_moves_held(clock_of(600), 0), 55u);       // no GUI
    EXPECT_EQ(delay_moves_held(clock_of(36000), 100), 100u);  // an hour
    EXPECT_EQ(delay_moves_held(clock_of(-5), 100), 55u);
    EXPECT_EQ(plan_search(clock_of(100, 0, 40, 0, 100), 30).delay_moves, 10u);
}

struct s_plan_case {
    const char* clock_state;
    s_clocked clock;
    u32 own_moves_made;
    u32 moves_to_go, budget;
    i32 soft_limit_ms, hard_limit_ms;
};

void expect_plans(const s_plan_case* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const s_plan_case& c = cases[i];
        const s_time_plan plan = plan_search(c.clock, c.own_moves_made);
        EXPECT_TRUE(plan.timed) << c.clock_state;
        EXPECT_FALSE(plan.instant) << c.clock_state;
        EXPECT_EQ(plan.moves_to_go, c.moves_to_go) << c.clock_state;
        EXPECT_EQ(plan.budget, c.budget) << c.clock_state;
        EXPECT_EQ(plan.soft_limit_ms, c.soft_limit_ms) << c.clock_state;
        EXPECT_EQ(plan.hard_limit_ms, c.hard_limit_ms) << c.clock_state;
    }
}

// The share: the clock less the delays held back, over the moves left, plus
// the increment beyond the delay (within a fifth of the clock). No iteration
// starts after half the share. The hard limit: the smallest of four shares,
// (moves to go + 1) / 2 shares, a quarter of the clock and the clock less
// the delay and 50 ms, and at least 2 ms. The budget shown is the share,
// within the hard limit.
TEST(TimeControl, LimitsOfEachClockState) {
    const s_plan_case cases[] = {
        {"console, five minutes", clock_of(3000), 0, 40, 75, 3750, 30000},
        {"ten seconds", clock_of(100), 0, 40, 3, 125, 1000},
        {"four seconds", clock_of(40), 0, 40, 1, 50, 400},
        {"move 30 of a game with half a minute left", clock_of(300), 30, 30, 10, 500, 4000},
        {"3 s + 1 s: the increment is spent, within a fifth of the clock", clock_of(30, 10), 0, 40, 7, 337, 750},
        {"3 s + 1 s with a minute left", clock_of(600, 10), 0, 40, 25, 1250, 10000},
        {"40 moves, first move", clock_of(100, 0, 40), 0, 40, 3, 125, 1000},
        {"40 moves, second move", clock_of(100, 0, 40), 1, 39, 3, 128, 1024},
        {"40 moves, last move of the session", clock_of(100, 0, 40), 39, 1, 25, 2500, 2500},
        {"40 moves, first move of the next session", clock_of(100, 0, 40), 40, 40, 3, 125, 1000},
        {"moves to go said by the front end", uci_moves_to_go(600, 5), 7, 5, 120, 6000, 15000},
        // A GUI that charges 100 ms a move.
        {"40 moves in 10 s: the delays of the session held back", clock_of(100, 0, 40, 0, 100), 0, 40, 2, 75, 600},
        {"ten seconds: the delays of 55 moves held back", clock_of(100, 0, 0, 0, 100), 0, 40, 1, 56, 448},
        {"six seconds at move 30", clock_of(60, 0, 0, 0, 100), 30, 30, 0, 8, 64},
        {"3 s + 1 s: each move pays its delay from the increment", clock_of(30, 10, 0, 0, 100), 0, 40, 7, 336, 750},
        {"3 s + 1 s with 0.3 s left: a fifth of the clock", clock_of(3, 10, 0, 0, 100), 0, 40, 0, 32, 75},
        {"10 s + 0.1 s: the increment pays the delay", clock_of(100, 1, 0, 0, 100), 0, 40, 2, 123, 988},
        {"an increment of a second on a clock of a second", clock_of(10, 10, 0, 0, 100), 0, 40, 2, 111, 250},
        {"moves to go 1 with 1.1 s left", with_delay(uci_moves_to_go(11, 1), 100), 0, 1, 2, 275, 275},
        {"moves to go 1 with a minute left", with_delay(uci_moves_to_go(600, 1), 100), 0, 1, 150, 15000, 15000},
    };
    expect_plans(cases, std::size(cases));
}

// "st N" and movetime: the whole time less the delay and 50 ms; what is not
// spent is lost, so no iteration is held back before the hard limit.
TEST(TimeControl, LimitsOfAFixedTimeAMove) {
    const s_plan_case cases[] = {
        {"st 1", clock_of(100, 0, 0, 1000), 0, 40, 10, 950, 950},
        {"st 1 with the delay", clock_of(100, 0, 0, 1000, 100), 0, 40, 9, 850, 850},
        {"st 30 ignores the clock", clock_of(10, 0, 0, 30000), 0, 40, 300, 29950, 29950},
        {"movetime 200 with Move Overhead 10", clock_of(100, 0, 0, 200, 10), 0, 40, 1, 140, 140},
        {"st 1 with a delay past the time", clock_of(100, 0, 0, 1000, 900), 0, 40, 1, 50, 50},
        {"a fixed 30 ms still searches", clock_of(100, 0, 0, 30), 0, 40, 0, 2, 2},
    };
    expect_plans(cases, std::size(cases));
    EXPECT_TRUE(plan_search(clock_of(0, 0, 0, 1000), 0).fixed_time);
    EXPECT_FALSE(plan_search(clock_of(100), 0).fixed_time);
}

// With nothing to think with the move comes at once, whatever the control
// on the clock; a fixed time a move is never all but gone.
TEST(TimeControl, NothingToThinkWithPlaysAtOnce) {
    const struct {
        const char* clock_state;
        s_clocked clock;
        bool instant;
    } cases[] = {
        {"no clock left", clock_of(0), true},
        {"an overdrawn clock", clock_of(-5), true},
        {"a second at the console", clock_of(10), false},
        {"a tenth at the console", clock_of(1), true},
        {"5 s when 55 delays of 100 ms are held back", clock_of(50, 0, 0, 0, 100), true},
        {"6 s when 55 delays of 100 ms are held back", clock_of(60, 0, 0, 0, 100), false},
        {"no clock, an increment of a second to come", clock_of(0, 10, 0, 0, 100), true},
        {"0.1 s with an increment: less than its delay and margin", clock_of(1, 10, 0, 0, 100), true},
        {"0.2 s with an increment", clock_of(2, 10, 0, 0, 100), false},
        {"the last move of a session, 0.1 s left", with_delay(uci_moves_to_go(1, 1), 100), true},
        {"st 1 on an empty clock", clock_of(0, 0, 0, 1000), false},
    };
    for (const auto& c : cases) {
        const s_time_plan plan = plan_search(c.clock, 0);
        EXPECT_EQ(plan.instant, c.instant) << c.clock_state;
        if (c.instant) {
            EXPECT_EQ(plan.soft_limit_ms, 0) << c.clock_state;
            EXPECT_EQ(plan.hard_limit_ms, 2) << c.clock_state;
        }
    }
}

// A game on a GUI that charges delay_ms a move: each move thinks its part
// (percent) of its hard limit, or of its share, or 5 ms when instant.
// Returns the own moves played before the clock ran out, or moves.
struct s_game_run {
    s_clocked clock;
    i32 delay_ms;
    u32 moves;
    i32 part;
    bool of_hard_limit;
};

u32 moves_on_the_clock(s_game_run run) {
    constexpr i32 instant_ms = 5;
    i32 clock_ms = run.clock.remaining * ms_per_tenth;
    for (u32 own = 0; own < run.moves; ++own) {
        run.clock.remaining = clock_ms / ms_per_tenth;
        const s_time_plan plan = plan_search(run.clock, own);
        const i32 limit = run.of_hard_limit ? plan.hard_limit_ms : plan.share_ms;
        const i32 think = plan.instant ? instant_ms : limit * run.part / 100;
        if (!plan.instant) {
            EXPECT_LE(think, 4 * plan.share_ms + 2) << own;
        }
        clock_ms -= think + run.delay_ms;
        if (clock_ms <= 0) return own;
        clock_ms += run.clock.increment * ms_per_tenth;
        if (run.clock.moves_per_session != 0 && (own + 1) % run.clock.moves_per_session == 0)
            clock_ms += run.clock.base * ms_per_tenth;
    }
    return run.moves;
}

// 40 moves in 10 s with a GUI that charges 100 ms a move: even when every
// move runs to its hard limit (the instant ones taking 5 ms), the clock never
// runs out, and no move takes more than four shares.
TEST(TimeControl, FortyMovesInTenSecondsWithTheDelayNeverFlag) {
    for (const i32 spent_part : {100, 50}) {  // percent of the hard limit each move takes
        EXPECT_EQ(moves_on_the_clock({clock_of(100, 0, 40, 0, 100), 100, 80, spent_part, true}), 80u) << spent_part;
    }
}

// Sudden death with a GUI that charges 100 ms a move: moves that spend their
// share leave the clock enough for long games; under an increment even moves
// that all run to their hard limit never empty it.
TEST(TimeControl, LongGamesWithTheDelayNeverFlag) {
    const struct {
        const char* control;
        s_game_run run;
    } cases[] = {
        {"10 s, 80 moves", {clock_of(100, 0, 0, 0, 100), 100, 80, 100, false}},
        {"30 s, 120 moves", {clock_of(300, 0, 0, 0, 100), 100, 120, 100, false}},
        {"1 min, 150 moves", {clock_of(600, 0, 0, 0, 100), 100, 150, 100, false}},
        {"3 s + 1 s, 200 moves at the hard limit", {clock_of(30, 10, 0, 0, 100), 100, 200, 100, true}},
        {"2 s + 0.2 s, 200 moves at the hard limit", {clock_of(20, 2, 0, 0, 100), 100, 200, 100, true}},
        {"an increment of a second alone, 200 moves", {clock_of(10, 10, 0, 0, 100), 100, 200, 100, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(moves_on_the_clock(c.run), c.run.moves) << c.control;
}

TEST(TimeControl, SessionPlansItsOwnMoves) {
    EXPECT_EQ(plan_search(clock_of(3000, 0, 60), 0).moves_to_go, 60u);
    EXPECT_EQ(plan_search(clock_of(3000, 0, 60), 50).moves_to_go, 10u);
    EXPECT_EQ(plan_search(clock_of(3000, 0, 60), 50).delay_moves, 10u);
}

TEST(TimeControl, InfiniteHasNoLimit) {
    s_clocked clock = clock_of(10);
    clock.limits.infinite = true;
    EXPECT_FALSE(plan_search(clock, 0).timed);
}

// On the opponent's time there is no limit; at the hit the time already
// searched counts towards the move: five minutes give a soft limit of 3750 ms
// and a hard one of 30000 ms from the search's start, so 1 s of pondering
// leaves both where they were, while 3.75 s or more makes the move due at
// once. A fixed time a move runs from the hit; the last second is instant.
TEST(TimeControl, PonderHitCountsTheTimeSearched) {
    s_clocked pondering = clock_of(3000);
    pondering.limits.pondering = true;
    EXPECT_FALSE(plan_search(pondering, 0).timed);
    const struct {
        const char* clock_state;
        s_clocked clock;
        i32 pondered_ms;
        i32 soft_limit_ms, hard_limit_ms;
    } cases[] = {
        {"nothing pondered", clock_of(3000), 0, 3750, 30000},
        {"a second pondered", clock_of(3000), 1000, 3750, 30000},
        {"just short of the soft limit", clock_of(3000), 3749, 3750, 30000},
        {"the soft limit pondered", clock_of(3000), 3750, 3750, 3750},
        {"a minute pondered", clock_of(3000), 60000, 60000, 60000},
        {"st 1 from the hit", clock_of(100, 0, 0, 1000), 3000, 3950, 3950},
        {"nothing to think with", clock_of(0), 200, 200, 200},
    };
    for (const auto& c : cases) {
        const s_time_plan plan = plan_after_ponder_hit(c.clock, 0, c.pondered_ms);
        EXPECT_TRUE(plan.timed) << c.clock_state;
        EXPECT_EQ(plan.soft_limit_ms, c.soft_limit_ms) << c.clock_state;
        EXPECT_EQ(plan.hard_limit_ms, c.hard_limit_ms) << c.clock_state;
    }
}

// The next iteration is taken to grow as the last did (1.5 to 6 times;
// twice when the one before took no time).
TEST(TimeControl, NoIterationThatTheHardLimitWouldCut) {
    const struct {
        i32 elapsed_ms, last_ms, before_last_ms, hard_limit_ms;
        bool fits;
    } cases[] = {
        {0, 0, 0, 100, true},                                     // nothing measured yet
        {100, 0, 0, 100, false},                                  // the hard limit is reached
        {300, 200, 100, 700, true},                               // twice 200: ends at 700
        {300, 200, 100, 699, false}, {300, 200, 0, 700, true},    // unknown growth: twice
        {120, 100, 10, 720, true},                                // ten times is taken as six: ends at 720
        {120, 100, 10, 719, false},  {200, 100, 100, 350, true},  // no growth is taken as 1.5
        {200, 100, 100, 349, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(next_iteration_fits(c.elapsed_ms, c.last_ms, c.before_last_ms, c.hard_limit_ms), c.fits)
            << c.elapsed_ms << " " << c.last_ms << " " << c.before_last_ms << " " << c.hard_limit_ms;
}

// "level 40 5 0": the moves to go count down over 40 own moves and start again.
TEST(TimeControl, SessionMovesCountDownAndRefill) {
    const s_clocked clock = clock_of(3000, 0, 40);
    const u32 expected[][2] = {{0, 40}, {1, 39}, {38, 2}, {39, 1}, {40, 40}, {41, 39}, {79, 1}, {80, 40}};
    for (const auto& e : expected) EXPECT_EQ(clock.session_moves_left(e[0]), e[1]) << e[0];
    EXPECT_EQ(clock_of(3000).session_moves_left(12), 0u);
}

TEST(TimeControl, AfterMoveAddsTheIncrementAndTheNextSession) {
    s_clocked session = clock_of(3000, 0, 40);
    session.remaining = 120;
    session.after_move(39);
    EXPECT_EQ(session.remaining, 120);
    session.after_move(40);
    EXPECT_EQ(session.remaining, 3120);
    s_clocked increment = clock_of(300, 10);
    increment.remaining = -5;
    increment.after_move(7);
    EXPECT_EQ(increment.remaining, 5);
    s_clocked plain = clock_of(300);
    plain.remaining = -5;
    plain.after_move(7);
    EXPECT_EQ(plain.remaining, -5);  // nothing added, nothing changed
}

}  // namespace
