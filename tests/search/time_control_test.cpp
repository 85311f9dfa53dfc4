#include "search/time_control.h"

#include <gtest/gtest.h>

#include "support/positions.h"

namespace {

TEST(TimeControl, MovesToGoFollowsThePieces) {
    EXPECT_EQ(moves_to_go(begin_stelling), 100u);
    EXPECT_EQ(moves_to_go(state_from_fen("4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1")), 50u);
    EXPECT_EQ(moves_to_go(state_from_fen("4k3/8/8/8/8/8/8/4KQ2 w - - 0 1")), 75u);
    EXPECT_EQ(moves_to_go(state_from_fen("4k1n1/8/8/8/8/8/8/4KQ2 w - - 0 1")), 100u);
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

}  // namespace

namespace {

struct s_plan_case {
    const char* clock_state;
    s_clock clock;
    u32 own_moves_made;
    u32 moves_to_go, budget;
    i32 soft_limit_ms, hard_limit_ms;
};

// A clock as the front end sets it; delay_ms is the GUI's delay it has learned.
s_clock clock_of(i32 remaining, i32 increment = 0, u32 moves_per_session = 0, i32 move_time_ms = 0, i32 delay_ms = 0) {
    s_clock clock;
    clock.base = remaining;
    clock.remaining = remaining;
    clock.increment = increment;
    clock.moves_per_session = moves_per_session;
    clock.move_time_ms = move_time_ms;
    clock.delay.set_floor(delay_ms);
    return clock;
}

s_clock with_delay(s_clock clock, i32 delay_ms) {
    clock.delay.set_floor(delay_ms);
    return clock;
}

s_clock uci_moves_to_go(i32 remaining, u32 moves_to_go) {
    s_clock clock = clock_of(remaining);
    clock.moves_to_go = moves_to_go;
    return clock;
}

// The share: the clock less the delay of every move to go, shared evenly,
// plus the increment. No iteration starts after half the share. The hard
// limit: the smallest of three shares, (moves to go + 1) / 2 shares, a
// quarter of the clock and the clock less one delay, all less 100 ms, and at
// least 2 ms. Under a fixed time a move: that time less the delay and 200 ms.
TEST(TimeControl, LimitsOfEachClockState) {
    const s_plan_case cases[] = {
        {"console, five minutes", clock_of(3000), 0, 100, 30, 1500, 9000 - 100},
        {"ten seconds", clock_of(100), 0, 100, 1, 50, 300 - 100},
        {"four seconds: budget 0", clock_of(40), 0, 100, 0, 20, 120 - 100},
        {"3 s + 1 s: the increment is spent, within a quarter of the clock", clock_of(30, 10), 0, 100, 6, 515,
         750 - 100},
        {"3 s + 1 s with a minute left", clock_of(600, 10), 0, 100, 16, 800, 4800 - 100},
        {"40 moves, first move", clock_of(100, 0, 40), 0, 40, 3, 125, 750 - 100},
        {"40 moves, second move", clock_of(100, 0, 40), 1, 39, 3, 128, 768 - 100},
        {"40 moves, last move of the session", clock_of(100, 0, 40), 39, 1, 24, 2400, 2500 - 100},
        {"40 moves, first move of the next session", clock_of(100, 0, 40), 40, 40, 3, 125, 750 - 100},
        {"st 1", clock_of(100, 0, 0, 1000), 0, 100, 5, 500, 1000 - 200},
        {"st 30 ignores the clock", clock_of(10, 0, 0, 30000), 0, 100, 150, 15000, 30000 - 200},
        {"a fixed 30 ms still searches", clock_of(100, 0, 0, 30), 0, 100, 0, 15, 2},
        {"moves to go said by the front end", uci_moves_to_go(600, 5), 7, 5, 120, 6000, 15000 - 100},
        // A GUI that charges 100 ms a move.
        {"40 moves in 10 s: 4 s held back", clock_of(100, 0, 40, 0, 100), 0, 40, 2, 75, 450 - 100},
        {"ten seconds: the delays of 100 moves take it all", clock_of(100, 0, 0, 0, 100), 0, 100, 0, 0, 2},
        {"3 s + 1 s: each move pays its delay from the increment", clock_of(30, 10, 0, 0, 100), 0, 100, 6, 465,
         750 - 100},
        {"moves to go 1 with 1.1 s left", with_delay(uci_moves_to_go(11, 1), 100), 0, 1, 1, 175, 275 - 100},
        {"moves to go 1 with a minute left", with_delay(uci_moves_to_go(600, 1), 100), 0, 1, 149, 14900, 15000 - 100},
        {"st 1 with the delay", clock_of(100, 0, 0, 1000, 100), 0, 100, 5, 450, 1000 - 100 - 200},
        {"st 1 with a delay past the time", clock_of(100, 0, 0, 1000, 900), 0, 100, 5, 50, 2},
    };
    for (const s_plan_case& c : cases) {
        const s_time_plan plan = plan_search(c.clock, 100, c.own_moves_made);
        EXPECT_TRUE(plan.timed) << c.clock_state;
        EXPECT_FALSE(plan.instant) << c.clock_state;
        EXPECT_EQ(plan.moves_to_go, c.moves_to_go) << c.clock_state;
        EXPECT_EQ(plan.budget, c.budget) << c.clock_state;
        EXPECT_EQ(plan.soft_limit_ms, c.soft_limit_ms) << c.clock_state;
        EXPECT_EQ(plan.hard_limit_ms, c.hard_limit_ms) << c.clock_state;
    }
}

// With a second left or less the move comes at once, whatever the control
// on the clock; a fixed time a move is never all but gone.
TEST(TimeControl, SecondLeftPlaysAtOnce) {
    const struct {
        s_clock clock;
        bool instant;
    } cases[] = {
        {clock_of(10), true},
        {clock_of(11), false},
        {clock_of(-5), true},
        {clock_of(10, 10), true},
        {uci_moves_to_go(10, 1), true},
        {clock_of(10, 0, 40, 0, 100), true},
        {clock_of(10, 0, 0, 1000), false},
    };
    for (const auto& c : cases) {
        const s_time_plan plan = plan_search(c.clock, 100, 0);
        EXPECT_EQ(plan.instant, c.instant) << c.clock.remaining;
        if (c.instant) {
            EXPECT_EQ(plan.soft_limit_ms, 0);
        }
    }
}

// 40 moves in 10 s with a GUI that charges 100 ms a move: even when every
// move runs to its hard limit (the instant ones taking 5 ms), the clock never
// runs out, and no move takes more than three even shares.
TEST(TimeControl, FortyMovesInTenSecondsWithTheDelayNeverFlag) {
    constexpr i32 delay_ms = 100, instant_ms = 5;
    for (const i32 spent_part : {100, 50}) {  // percent of the hard limit each move takes
        s_clock clock = clock_of(100, 0, 40, 0, delay_ms);
        i32 clock_ms = 10000;
        for (u32 own = 0; own < 40; ++own) {
            clock.remaining = clock_ms / 100;
            const s_time_plan plan = plan_search(clock, 100, own);
            const i32 think = plan.instant ? instant_ms : plan.hard_limit_ms * spent_part / 100;
            if (!plan.instant) {
                EXPECT_LE(think, 3 * plan.share_ms + 2) << own;
            }
            clock_ms -= think + delay_ms;
            ASSERT_GT(clock_ms, 0) << "flag at move " << own + 1 << ", " << spent_part << "%";
        }
    }
}

TEST(TimeControl, SessionNeverRaisesThePhaseValue) {
    EXPECT_EQ(plan_search(clock_of(3000, 0, 60), 50, 0).moves_to_go, 50u);
    EXPECT_EQ(plan_search(clock_of(3000, 0, 60), 50, 20).moves_to_go, 40u);
}

TEST(TimeControl, InfiniteHasNoLimit) {
    s_clock clock = clock_of(10);
    clock.infinite = true;
    EXPECT_FALSE(plan_search(clock, 100, 0).timed);
}

// On the opponent's time there is no limit; at the hit the time already
// searched counts towards the move: five minutes give a soft limit of 1500 ms
// and a hard one of 8900 ms from the search's start, so 1 s of pondering
// leaves both where they were, while 1.5 s or more makes the move due at
// once. A fixed time a move runs from the hit; the last second is instant.
TEST(TimeControl, PonderHitCountsTheTimeSearched) {
    s_clock pondering = clock_of(3000);
    pondering.pondering = true;
    EXPECT_FALSE(plan_search(pondering, 100, 0).timed);
    const struct {
        const char* clock_state;
        s_clock clock;
        i32 pondered_ms;
        i32 soft_limit_ms, hard_limit_ms;
    } cases[] = {
        {"nothing pondered", clock_of(3000), 0, 1500, 8900},
        {"a second pondered", clock_of(3000), 1000, 1500, 8900},
        {"just short of the soft limit", clock_of(3000), 1499, 1500, 8900},
        {"the soft limit pondered", clock_of(3000), 1500, 1500, 1500},
        {"a minute pondered", clock_of(3000), 60000, 60000, 60000},
        {"st 1 from the hit", clock_of(100, 0, 0, 1000), 3000, 3500, 3800},
        {"a second left", clock_of(10), 200, 200, 200},
    };
    for (const auto& c : cases) {
        const s_time_plan plan = plan_after_ponder_hit(c.clock, 100, 0, c.pondered_ms);
        EXPECT_TRUE(plan.timed) << c.clock_state;
        EXPECT_EQ(plan.soft_limit_ms, c.soft_limit_ms) << c.clock_state;
        EXPECT_EQ(plan.hard_limit_ms, c.hard_limit_ms) << c.clock_state;
    }
}

// "level 40 5 0": the moves to go count down over 40 own moves and start again.
TEST(TimeControl, SessionMovesCountDownAndRefill) {
    const s_clock clock = clock_of(3000, 0, 40);
    const u32 expected[][2] = {{0, 40}, {1, 39}, {38, 2}, {39, 1}, {40, 40}, {41, 39}, {79, 1}, {80, 40}};
    for (const auto& e : expected) EXPECT_EQ(clock.session_moves_left(e[0]), e[1]) << e[0];
    EXPECT_EQ(clock_of(3000).session_moves_left(12), 0u);
}

TEST(TimeControl, AfterMoveAddsTheIncrementAndTheNextSession) {
    s_clock session = clock_of(3000, 0, 40);
    session.remaining = 120;
    session.after_move(39);
    EXPECT_EQ(session.remaining, 120);
    session.after_move(40);
    EXPECT_EQ(session.remaining, 3120);
    s_clock increment = clock_of(300, 10);
    increment.remaining = -5;
    increment.after_move(7);
    EXPECT_EQ(increment.remaining, 5);
    s_clock plain = clock_of(300);
    plain.remaining = -5;
    plain.after_move(7);
    EXPECT_EQ(plain.remaining, -5);  // nothing added, nothing changed
}

}  // namespace
