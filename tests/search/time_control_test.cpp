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

TEST(TimeControl, BudgetSharesTheClockRounded) {
    EXPECT_EQ(move_budget(3000, 100), 30u);  // start position, five minutes
    EXPECT_EQ(move_budget(600, 50), 12u);    // pawn ending, one minute
    EXPECT_EQ(move_budget(-5, 100), 0u);     // overdrawn clock
    EXPECT_EQ(move_budget(-1000, 100), 0u);  // never wraps to a huge budget
    EXPECT_EQ(move_budget(74, 75), 1u);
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
