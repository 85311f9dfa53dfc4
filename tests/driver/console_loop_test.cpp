#include "driver/console_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console_capture.h"
#include "fake_engine.h"
#include "game_helpers.h"

namespace {

// A loop whose book player always answers e2-e4.
class ConsoleLoop : public testing::Test {
protected:
    std::unique_ptr<c_console_loop> loop;
    std::string log;

    c_console_loop& start_loop(bool xboard) {
        loop = std::make_unique<c_console_loop>(xboard);
        c_interactie& controller = loop->game_controller();
        delete controller.book_player;
        const Move e4 = legal_move(controller.game.position, "e2e4");
        controller.book_player = new c_fake_engine(controller.game, "book", log, status_book_move, e4);
        return *loop;
    }
    const c_partij& game() { return loop->game_controller().game; }
    s_clock& clock() { return loop->game_controller().clock; }
};

TEST_F(ConsoleLoop, ComputerMovesForItsSideAndGetsTheIncrement) {
    start_loop(false);
    clock().remaining = 100;
    clock().increment = 20;
    c_console_capture console("!s\n");
    loop->run();
    EXPECT_EQ(game().cursor, 1);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n  1.  e2-e4\n"), std::string::npos) << console.output();
    EXPECT_EQ(clock().remaining, 120);
}

TEST_F(ConsoleLoop, XboardComputerMoveIsAnnounced) {
    start_loop(true);
    clock().remaining = 100;
    c_console_capture console("go\n", true);
    loop->run();
    EXPECT_EQ(console.output(), "move e2e4 \n");
    EXPECT_EQ(game().cursor, 1);
    EXPECT_EQ(clock().remaining, 100);
}

TEST_F(ConsoleLoop, AnalysisShowsTheAnswerButNeverMoves) {
    start_loop(false);
    c_console_capture console("!a\n");
    loop->run();
    EXPECT_EQ(game().cursor, 0);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n> "), std::string::npos) << console.output();
    EXPECT_EQ(log, "book.choose ");
}

}  // namespace
