#include "driver/console_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
        const Move e4 = legal_move(controller.game().position, "e2e4");
        controller.replace_players(new c_fake_engine(controller.game(), "book", log, status_settled, e4), nullptr);
        return *loop;
    }
    const c_partij& game() { return loop->game_controller().game(); }
    s_clock& clock() { return loop->computer_clock(); }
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

// The ways out end the loop where they stand: the move after them is never read.
TEST_F(ConsoleLoop, QuitExitAndColonXLeave) {
    for (const char* input : {"quit\ne4\n", "exit\ne4\n", " quit \ne4\n", ":x\ne4\n"}) {
        c_console_capture console(input);
        start_loop(false, console);
        loop->run();
        EXPECT_EQ(game().cursor, 0) << input;
        EXPECT_EQ(console.output().find('?'), std::string::npos) << input;
    }
}

// In xboard mode the console's words are no commands: "exit" ends an analysis there, "help" is unknown.
TEST_F(ConsoleLoop, XboardKnowsNoHelp) {
    c_console_capture console("help\nh\n", true);
    start_loop(true, console);
    loop->run();
    EXPECT_EQ(console.output(), "Error (unknown command): help\nError (unknown command): h\n");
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
        controller.replace_players(nullptr, nullptr);
        clock().move_time_ms = 1000 * 1000;
        loop->run();
        std::string output = console.output();
        if (output.rfind("move ", 0) == 0) output.replace(0, output.find('\n') + 1, "MOVE");
        EXPECT_EQ(output, c.output) << c.input;
        EXPECT_EQ(game().cursor, c.cursor) << c.input;
    }
}

// A legal game of half_moves half-moves (500 fill the record) that no draw
// rule ends. No position comes twice, and a pawn steps forward before the fifty-move count runs out; the
// other moves are the first quiet ones in move order that give no check.
void play_long_game(c_partij& game, int half_moves) {
    constexpr int quiet_moves_before_a_pawn = 90;
    std::set<std::string> seen{fen_text(game.position)};
    int quiet = 0;
    while (game.count < half_moves) {
        const bool pawn_due = quiet >= quiet_moves_before_a_pawn;
        const std::vector<Move> moves(game.legal_moves.moves, game.legal_moves.moves + game.legal_moves.count);
        bool played = false;
        for (Move m : moves) {
            if (m.is_capture() || (m.moving_type() == pawn) != pawn_due) continue;
            EXPECT_EQ(game.play_legal(m), e_play_outcome::played);
            if (!game.position.side_in_check() && seen.insert(fen_text(game.position)).second) {
                played = true;
                break;
            }
            game.undo();
        }
        if (!played) {
            ADD_FAILURE() << "the fixture's walk is stuck after " << game.count << " half-moves";
            break;
        }
        quiet = pawn_due ? 0 : quiet + 1;
    }
}

void load_long_game(c_interactie& controller, int half_moves = c_notatie::max_moves) {
    c_partij game;
    play_long_game(game, half_moves);
    controller.load_game(game, result_none);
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

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// With the record full the computer stops, as after a mate, and says so once
// on its own line; a typed move is refused each time.
TEST_F(ConsoleLoop, FullRecordStopsTheComputerOnce) {
    c_console_capture console("!s\ni\n" + move_after_the_full_game() + "\n");
    start_loop(false, console);
    load_long_game(loop->game_controller());
    loop->run();
    const std::string output = console.output();
    EXPECT_NE(output.find("() WHITE\n? record full\n\n> "), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, "? record full"), 2u) << output;
    EXPECT_NE(output.find("> ? record full\n> "), std::string::npos) << output;
    EXPECT_EQ(output.find("(s"), std::string::npos) << output;
    EXPECT_EQ(loop->game_controller().side_kind(white), kind_human);
    EXPECT_EQ(game().count, c_notatie::max_moves);
    EXPECT_EQ(loop->game_controller().game_end(), e_game_end::none);
    EXPECT_EQ(log, "");
}

// In xboard mode the game goes on past a full record, which starts again
// from a later position: the computer moves into the full record and beyond.
TEST_F(ConsoleLoop, XboardGameGoesOnPastTheFullRecord) {
    c_console_capture console("go\ngo\n", true);
    start_loop(true, console);
    load_long_game(loop->game_controller(), c_notatie::max_moves - 1);
    const c_stelling start = game().position;
    clock().depth_limit = 1;
    loop->run();
    const std::string output = console.output();
    EXPECT_EQ(occurrences(output, "move "), 2u) << output;
    EXPECT_EQ(occurrences(output, "\n"), 2u) << output;
    EXPECT_EQ(game().count, c_partij::kept_moves + 1);
    EXPECT_EQ(game().cursor, game().count);
    // Two moves back from the position on the board lies the one before them.
    ASSERT_TRUE(loop->game_controller().take_back() && loop->game_controller().take_back());
    EXPECT_EQ(state_difference(game().position, start), "");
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
