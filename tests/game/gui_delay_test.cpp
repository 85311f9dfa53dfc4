#include "game/gui_delay.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/clock.h"

namespace {

// One step of a clock history: the GUI reports the clock (think_ms < 0), or
// a move is sent after think_ms with added_ms put on the clock after it.
struct s_step {
    long long clock_ms;
    i32 think_ms;
    long long added_ms;
};

constexpr i32 reported = -1;

s_step report(long long clock_ms) { return {clock_ms, reported, 0}; }
s_step move(i32 think_ms, long long added_ms = 0) { return {0, think_ms, added_ms}; }

struct s_history {
    const char* what;
    std::vector<s_step> steps;
    i32 expected_ms;
};

// Floor 10 ms, 50 ms assumed until the first comparison.
TEST(GuiDelay, EstimateOverClockHistories) {
    const s_history histories[] = {
        {"no report yet: the assumed delay", {}, 50},
        {"one report, no move after it", {report(10000)}, 50},
        {"one move between two reports", {report(10000), move(200), report(9720)}, 80},
        {"the worst of the recent moves, not their mean",
         {report(10000), move(200), report(9720), move(100), report(9525), move(0), report(9453)},
         95},
        {"an increment comes back after the move", {report(3000), move(500, 1000), report(3420)}, 80},
        {"a new session comes after the move", {report(1200), move(100, 10000), report(11020)}, 80},
        {"a clock that rose was set another way", {report(10000), move(100), report(20000)}, 50},
        {"a fall of seconds is no delay", {report(10000), move(100), report(5000)}, 50},
        {"the GUI's hundredths: a little less than the thinking is no delay",
         {report(10000), move(230), report(9800)},
         10},
        {"two moves without a report between compare nothing", {report(10000), move(100), move(100), report(9000)}, 50},
        {"the floor holds under a quick GUI", {report(10000), move(100), report(9897)}, 10},
    };
    for (const s_history& h : histories) {
        c_gui_delay delay;
        delay.set_floor(10);
        delay.set_assumed(50);
        for (const s_step& step : h.steps) {
            if (step.think_ms == reported)
                delay.clock_reported(step.clock_ms);
            else
                delay.move_sent(step.think_ms, step.added_ms);
        }
        EXPECT_EQ(delay.estimate_ms(), h.expected_ms) << h.what;
    }
}

TEST(GuiDelay, AnOldWorstMoveIsForgotten) {
    c_gui_delay delay;
    long long clock = 60000;
    auto one_move = [&](i32 drop) {
        delay.clock_reported(clock);
        delay.move_sent(100, 0);
        clock -= 100 + drop;
    };
    one_move(400);
    for (int i = 0; i < c_gui_delay::window - 1; ++i) one_move(70);
    delay.clock_reported(clock);
    EXPECT_EQ(delay.estimate_ms(), 400);
    one_move(70);
    delay.clock_reported(clock);
    EXPECT_EQ(delay.estimate_ms(), 70);
}

// The front ends feed the clock: xboard's "time" in hundredths, the search's
// measured time, the increment added after the move.
TEST(GuiDelay, ClockLearnsFromReportsAroundItsMoves) {
    s_clock clock;
    clock.base = 30;
    clock.increment = 10;  // 3 s + 1 s
    clock.restart();
    clock.report_remaining_ms(3000);
    clock.search_ms = 500;
    clock.after_move(1, true);
    EXPECT_EQ(clock.search_ms, 0);
    clock.report_remaining_ms(3410);
    EXPECT_EQ(clock.delay.estimate_ms(), 90);
    EXPECT_EQ(clock.remaining, 34);

    // A new game: its full clock is no delay.
    clock.after_move(2, true);
    clock.restart();
    clock.report_remaining_ms(100);
    EXPECT_EQ(clock.delay.samples_taken(), 1);

    // Under a fixed time a move the clock does not run down: nothing to learn.
    clock.report_remaining_ms(1000);
    clock.after_move(3, false);
    clock.report_remaining_ms(1000);
    EXPECT_EQ(clock.delay.samples_taken(), 1);
}

}  // namespace
