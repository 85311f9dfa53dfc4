#include "driver/console_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "console_capture.h"
#include "support/fake_engine.h"
#include "support/positions.h"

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
// The knights' cycle is drawn by repetition long before the record is full,
// so these wait for a 500-half-move fixture that no draw rule ends.
TEST_F(ConsoleLoop, DISABLED_FullRecordStopsTheComputerOnce) {
    c_console_capture console("!s\ni\nNf3\n");
    start_loop(false, console);
    load_full_game(loop->game_controller());
    loop->run();
    const std::string output = console.output();
    EXPECT_NE(output.find("() WHITE\n? record full\n\n> "), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, "? record full"), 2u) << output;
    EXPECT_NE(output.find("> ? record full\n> "), std::string::npos) << output;
    EXPECT_EQ(output.find("(s"), std::string::npos) << output;
    EXPECT_EQ(loop->game_controller().player_kind[white], kind_human);
    EXPECT_EQ(log, "");
}

TEST_F(ConsoleLoop, DISABLED_XboardFullRecordTellsTheUser) {
    c_console_capture console("go\n", true);
    start_loop(true, console);
    load_full_game(loop->game_controller());
    loop->run();
    EXPECT_EQ(console.output(), "telluser record full\n");
}

// The PGN export names the program for the side it played.
TEST_F(ConsoleLoop, PgnExportNamesWhoPlayedWhichSide) {
    char folder[] = "/tmp/pawnstorm_pgn_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/g.pgn";
    c_console_capture console("!s\n!.\n:P " + file + " \n");
    start_loop(false, console);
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
