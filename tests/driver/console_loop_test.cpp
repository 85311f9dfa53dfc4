#include "driver/console_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "console_capture.h"
#include "fake_engine.h"
#include "game_helpers.h"

namespace {

// A loop whose book player always answers e2-e4.
class ConsoleLoop : public testing::Test {
protected:
    c_console_loop loop;
    c_clock_guard clocks;
    std::string log;

    ConsoleLoop() {
        c_interactie& controller = loop.game_controller();
        delete controller.book_player;
        const Move e4 = legal_move(controller.game.position, "e2e4");
        controller.book_player = new c_fake_engine(controller.game, "book", log, status_book_move, e4);
    }
    const c_partij& game() { return loop.game_controller().game; }
};

TEST_F(ConsoleLoop, ComputerMovesForItsSideAndGetsTheIncrement) {
    clock_remaining = 100;
    clock_increment = 20;
    c_console_capture console("!s\n");
    loop.run();
    EXPECT_EQ(game().cursor, 1);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n  1.  e2-e4\n"), std::string::npos) << console.output();
    EXPECT_EQ(clock_remaining, 120);
}

TEST_F(ConsoleLoop, XboardComputerMoveIsAnnounced) {
    clock_remaining = 100;
    c_console_capture console("go\n", true);
    loop.run();
    EXPECT_EQ(console.output(), "move e2e4 \n");
    EXPECT_EQ(game().cursor, 1);
    EXPECT_EQ(clock_remaining, 100);
}

TEST_F(ConsoleLoop, AnalysisShowsTheAnswerButNeverMoves) {
    c_console_capture console("!a\n");
    loop.run();
    EXPECT_EQ(game().cursor, 0);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n> "), std::string::npos) << console.output();
    EXPECT_EQ(log, "book.choose ");
}

}  // namespace
