#include "control/win_draw_loss.h"

#include <gtest/gtest.h>

#include "support/positions.h"

namespace {

constexpr int materials[] = {0, 5, 10, 30, 58, 78, 100};

// Over the whole range of scores and material: the three sum to 1000, none
// is below 0, the win does not fall and the loss does not rise as the score
// rises, and a score and its negation give the same chances turned round.
TEST(WinDrawLoss, SumsToAThousandRisesWithTheScoreAndMirrors) {
    for (const int material : materials) {
        s_win_draw_loss previous = win_draw_loss(-3000, material);
        for (int cp = -3000; cp <= 3000; cp += 5) {
            const s_win_draw_loss now = win_draw_loss(cp, material);
            EXPECT_EQ(now.win + now.draw + now.loss, 1000) << cp << " at " << material;
            EXPECT_GE(now.draw, 0) << cp << " at " << material;
            EXPECT_GE(now.win, previous.win) << cp << " at " << material;
            EXPECT_LE(now.loss, previous.loss) << cp << " at " << material;
            const s_win_draw_loss mirrored = win_draw_loss(-cp, material);
            EXPECT_EQ(now, (s_win_draw_loss{mirrored.loss, mirrored.draw, mirrored.win})) << cp << " at " << material;
            previous = now;
        }
    }
}

TEST(WinDrawLoss, AnEvenScoreIsEvenAndLargeScoresAreDecided) {
    const s_win_draw_loss equal = win_draw_loss(0, 78);
    EXPECT_EQ(equal.win, equal.loss);
    EXPECT_GT(equal.draw, 0);
    EXPECT_GE(win_draw_loss(3000, 78).win, 990);
    EXPECT_GE(win_draw_loss(-3000, 20).loss, 990);
}

TEST(WinDrawLoss, MatesAreAllOrNothing) {
    EXPECT_EQ(win_draw_loss_of_mate(true), (s_win_draw_loss{1000, 0, 0}));
    EXPECT_EQ(win_draw_loss_of_mate(false), (s_win_draw_loss{0, 0, 1000}));
}

TEST(WinDrawLoss, MaterialCountsEveryManButTheKings) {
    EXPECT_EQ(wdl_material(state_from_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")), 78);
    EXPECT_EQ(wdl_material(state_from_fen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1")), 8);
    EXPECT_EQ(wdl_material(state_from_fen("7k/8/8/8/8/8/8/K7 w - - 0 1")), 0);
}

}  // namespace
