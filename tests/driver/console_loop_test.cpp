#include "driver/console_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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

// Knights out and back: 500 half-moves fill the record.
void load_full_game(c_interactie& controller) {
    c_partij full;
    const char* const cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int i = 0; i < c_notatie::max_moves; ++i) {
        Move m = legal_move(full.position, cycle[i % 4]);
        ASSERT_EQ(full.play_legal(m), e_play_outcome::played);
    }
    controller.load_game(full, result_none);
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// With the record full the computer stops, as after a mate, and says so once
// on its own line; a typed move is refused each time.
TEST_F(ConsoleLoop, FullRecordStopsTheComputerOnce) {
    start_loop(false);
    load_full_game(loop->game_controller());
    c_console_capture console("!s\ni\nNf3\n");
    loop->run();
    const std::string output = console.output();
    EXPECT_NE(output.find("() WHITE\n? record full\n\n> "), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, "? record full"), 2u) << output;
    EXPECT_NE(output.find("> ? record full\n> "), std::string::npos) << output;
    EXPECT_EQ(output.find("(s"), std::string::npos) << output;
    EXPECT_EQ(loop->game_controller().player_kind[white], kind_human);
    EXPECT_EQ(log, "");
}

TEST_F(ConsoleLoop, XboardFullRecordTellsTheUser) {
    start_loop(true);
    load_full_game(loop->game_controller());
    c_console_capture console("go\n", true);
    loop->run();
    EXPECT_EQ(console.output(), "telluser record full\n");
}

// The PGN export names the program for the side it played.
TEST_F(ConsoleLoop, PgnExportNamesWhoPlayedWhichSide) {
    start_loop(false);
    char folder[] = "/tmp/pawnstorm_pgn_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/g.pgn";
    c_console_capture console("!s\n!.\n:P " + file + " \n");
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
