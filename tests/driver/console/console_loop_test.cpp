#include "driver/console/console_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/shared/console_capture.h"
#include "driver/shared/long_game.h"
#include "support/controller_probe.h"
#include "support/fake_engine.h"
#include "support/positions.h"

namespace {

// A loop whose book player always answers e2-e4.
class ConsoleLoop : public testing::Test {
protected:
    std::unique_ptr<c_console_loop> loop;
    std::string log;

    c_console_loop& start_loop(c_console_capture& console) {
        loop = std::make_unique<c_console_loop>(console.input());
        c_interactie& controller = loop->game_controller();
        const Move e4 = legal_move(controller.game().position, "e2e4");
        c_controller_probe::replace_players(
            controller, new c_fake_engine(controller.game(), "book", log, status_settled, e4), nullptr);
        return *loop;
    }
    const c_partij& game() { return loop->game_controller().game(); }
    s_clock& clock() { return loop->computer_clock(); }
};

TEST_F(ConsoleLoop, ComputerMovesForItsSideAndGetsTheIncrement) {
    c_console_capture console("!s\n");
    start_loop(console);
    clock().remaining = 100;
    clock().increment = 20;
    loop->run();
    EXPECT_EQ(game().cursor, 1);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n  1.  e2-e4\n"), std::string::npos) << console.output();
    EXPECT_EQ(clock().remaining, 120);
}

// The ways out end the loop where they stand: the move after them is never read.
TEST_F(ConsoleLoop, QuitExitAndColonXLeave) {
    for (const char* input : {"quit\ne4\n", "exit\ne4\n", " quit \ne4\n", ":x\ne4\n"}) {
        c_console_capture console(input);
        start_loop(console);
        loop->run();
        EXPECT_EQ(game().cursor, 0) << input;
        EXPECT_EQ(console.output().find('?'), std::string::npos) << input;
    }
}

TEST_F(ConsoleLoop, AnalysisShowsTheAnswerButNeverMoves) {
    c_console_capture console("!a\n");
    start_loop(console);
    loop->run();
    EXPECT_EQ(game().cursor, 0);
    EXPECT_NE(console.output().find("() WHITE\n\n(s10 n1)\n> "), std::string::npos) << console.output();
    EXPECT_EQ(log, "book.choose ");
}

// A quiet legal move of the full game's last position, as the console shows it.
std::string move_after_the_full_game() {
    c_partij game;
    play_long_game(game, c_notatie::max_moves);
    for (int i = 0; i < game.legal_moves.count; ++i) {
        const Move m = game.legal_moves.moves[i];
        if (m.is_capture()) continue;
        std::ostringstream text;
        print_long(text, m);
        return text.str();
    }
    return "";
}

// With the record full the computer stops, as after a mate, and says so once
// on its own line; a typed move is refused each time.
TEST_F(ConsoleLoop, FullRecordStopsTheComputerOnce) {
    c_console_capture console("!s\ni\n" + move_after_the_full_game() + "\n");
    start_loop(console);
    load_long_game(loop->game_controller());
    loop->run();
    const std::string output = console.output();
    EXPECT_NE(output.find("() WHITE\n? record full\n\n> "), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, "? record full"), 2u) << output;
    EXPECT_NE(output.find("> ? record full\n> "), std::string::npos) << output;
    EXPECT_EQ(output.find("(s"), std::string::npos) << output;
    EXPECT_EQ(loop->game_controller().side_kind(white), e_player_kind::human);
    EXPECT_EQ(game().count, c_notatie::max_moves);
    EXPECT_EQ(loop->game_controller().game_end(), e_game_end::none);
    EXPECT_EQ(log, "");
}

// The PGN export names the program for the side it played.
TEST_F(ConsoleLoop, PgnExportNamesWhoPlayedWhichSide) {
    char folder[] = "/tmp/pawnstorm_pgn_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/g.pgn";
    c_console_capture console("!s\n!.\n:P " + file + " \n");
    start_loop(console);
    loop->run();
    EXPECT_NE(console.output().find("game > " + file + "\n"), std::string::npos) << console.output();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[White \"pawnstorm\"]\n[Black \"user\"]\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\n1. e4 *\n"), std::string::npos) << text.str();
    std::filesystem::remove_all(folder);
}

}  // namespace
