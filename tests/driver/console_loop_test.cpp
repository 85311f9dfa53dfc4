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

    c_console_loop& start_loop(bool xboard, c_console_capture& console) {
        loop = std::make_unique<c_console_loop>(xboard, console.input());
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
    c_console_capture console("!s\n");
    start_loop(false, console);
    clock().remaining = 100;
    clock().increment = 20;
    loop->run();
    EXPECT_EQ(game().cursor, 1);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n  1.  e2-e4\n"), std::string::npos) << console.output();
    EXPECT_EQ(clock().remaining, 120);
}

TEST_F(ConsoleLoop, XboardComputerMoveIsAnnounced) {
    c_console_capture console("go\n", true);
    start_loop(true, console);
    clock().remaining = 100;
    loop->run();
    EXPECT_EQ(console.output(), "move e2e4 \n");
    EXPECT_EQ(game().cursor, 1);
    EXPECT_EQ(clock().remaining, 100);
}

TEST_F(ConsoleLoop, AnalysisShowsTheAnswerButNeverMoves) {
    c_console_capture console("!a\n");
    start_loop(false, console);
    loop->run();
    EXPECT_EQ(game().cursor, 0);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n> "), std::string::npos) << console.output();
    EXPECT_EQ(log, "book.choose ");
}

// Lines that arrive while the computer searches in xboard mode. The whole
// input is there from the start, as when a front end sends it during the
// search; the search has no time limit, so only the input can end it.
TEST_F(ConsoleLoop, XboardInputDuringASearch) {
    const struct {
        const char* input;
        const char* output;  // "MOVE" stands for the move line
        int cursor;
    } cases[] = {
        {"go\n?\nping 1\n", "MOVEpong 1\n", 1},
        {"go\nnew\nping 2\n", "pong 2\n", 0},
        {"go\nresult 1-0 {White resigns}\nping 3\n", "pong 3\n", 0},
        {"go\nforce\nping 4\n", "pong 4\n", 0},
        {"go\nquit\nping 5\n", "", 0},
        {"force\ne2e4\ngo\nundo\nping 6\n", "pong 6\n", 0},
    };
    for (const auto& c : cases) {
        c_console_capture console(c.input, true);
        start_loop(true, console);
        c_interactie& controller = loop->game_controller();
        delete controller.book_player;
        controller.book_player = nullptr;
        clock().move_time_ms = 1000 * 1000;
        loop->run();
        std::string output = console.output();
        if (output.rfind("move ", 0) == 0) output.replace(0, output.find('\n') + 1, "MOVE");
        EXPECT_EQ(output, c.output) << c.input;
        EXPECT_EQ(game().cursor, c.cursor) << c.input;
    }
}

}  // namespace
