#include "driver/uci/uci_front_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/uci/uci_words.h"
#include "endgame/endgame.h"
#include "support/controller_probe.h"
#include "support/positions.h"
#include "support/scratch_folder.h"

namespace {

// A front end over a text of lines; what it answers is collected.
class c_uci_run {
public:
    explicit c_uci_run(const std::string& lines) : in(lines) {}

    std::string run() {
        front_end.run();
        return out.str();
    }
    c_uci_front_end& front() { return front_end; }

private:
    std::istringstream in;
    c_stream_source source{in};
    c_input_lines input{source, uci_line_length};
    std::ostringstream out;
    data_folders data{BUILD_DIR};
    c_uci_front_end front_end{input, out, data};
};

TEST(UciFrontEnd, BadPositionLinesLeaveTheGameAsItWas) {
    c_uci_run uci(
        "position startpos moves e2e4 e7e5 g1f3\n"
        "position startpos moves d2d4 d7d5 c1c5\n"
        "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 1 moves e1e3\n"
        "position fen 4k3/8/8/8/8/8/8/4KK2 w - - 0 1\n"
        "position fen rnbqkbnr/pppppppp/8/8/8 w KQkq - 0 1\n"
        "position startpos e2e4\n"
        "position\n");
    const std::string answers = uci.run();
    EXPECT_EQ(answers,
              "info string illegal move c1c5; position unchanged\n"
              "info string illegal move e1e3; position unchanged\n"
              "info string illegal position: 4k3/8/8/8/8/8/8/4KK2 w - - 0 1\n"
              "info string bad FEN: placement: fewer than 8 ranks\n"
              "info string position: expected moves, not e2e4\n"
              "info string position needs startpos or fen\n");
    const c_interactie& controller = uci.front().game_controller();
    EXPECT_EQ(controller.game().cursor, 3);
    c_stelling expected(static_cast<const c_basis_stelling&>(begin_stelling));
    for (const char* m : {"e2e4", "e7e5", "g1f3"}) expected.make_move(legal_move(expected, m));
    EXPECT_EQ(state_difference(controller.game().position, expected), "");
}

TEST(UciFrontEnd, FenPositionKeepsItsHalfMoveClockAndTakesUnderpromotions) {
    c_uci_run uci("position fen 7k/4P3/8/8/8/8/8/K7 w - - 42 80 moves e7e8n\n");
    EXPECT_EQ(uci.run(), "");
    const c_interactie& controller = uci.front().game_controller();
    EXPECT_EQ(c_controller_probe::start_half_moves(controller), 42);
    EXPECT_EQ(controller.game().position.board[square_named("e8")], make_piece(white, knight));
}

TEST(UciFrontEnd, InfiniteSearchAnswersOnlyAfterStop) {
    c_uci_run uci("setoption name OwnBook value false\nposition startpos\ngo infinite\nisready\nstop\nisready\n");
    const std::string answers = uci.run();
    const auto ready = answers.find("readyok\n");
    const auto best = answers.find("bestmove ");
    ASSERT_NE(ready, std::string::npos) << answers;
    ASSERT_NE(best, std::string::npos) << answers;
    EXPECT_LT(ready, best);
    EXPECT_EQ(answers.substr(answers.size() - 8), "readyok\n");
    EXPECT_EQ(answers.find("bestmove ", best + 1), std::string::npos);
}

TEST(UciFrontEnd, OptionsSwitchTheBookAndTheTablesOff) {
    const bool tables_were_loaded = endgame_tables_ok;
    c_uci_run off("setoption name ownbook value false\nsetoption name EndgameTables value false\n");
    EXPECT_EQ(off.run(), "");
    EXPECT_FALSE(c_controller_probe::using_book(off.front().game_controller()));
    EXPECT_FALSE(endgame_tables_ok);
    c_uci_run on_again("setoption name EndgameTables value false\nsetoption name EndgameTables value true\n");
    EXPECT_EQ(on_again.run(), "");
    EXPECT_TRUE(c_controller_probe::using_book(on_again.front().game_controller()));
    EXPECT_TRUE(endgame_tables_ok);  // read again from the build folder
    if (!tables_were_loaded) free_endgame_tables();
}

TEST(UciFrontEnd, MoveOverheadIsTheLeastDelay) {
    c_uci_run uci(
        "setoption name Move Overhead value 250\n"
        "setoption name move overhead value 5001\n"
        "setoption name Move Overhead value -3\n");
    EXPECT_EQ(uci.run(),
              "info string move overhead 5001 is more than 5000: 5000\n"
              "info string Move Overhead -3 is less than 0: 0\n");
    EXPECT_EQ(uci.front().computer_clock().delay.floor(), 0);
    c_uci_run kept("setoption name Move Overhead value 250\nsetoption name Move Overhead value x\n");
    EXPECT_EQ(kept.run(), "info string Move Overhead needs a number, not x\n");
    EXPECT_EQ(kept.front().computer_clock().delay.floor(), 250);
    EXPECT_EQ(kept.front().computer_clock().delay.estimate_ms(), 250);
}

// The clock fell by 300 ms over a move that took a few: the GUI's delay is
// learned from one "go" to the next, and outlives the limits of each.
TEST(UciFrontEnd, DelayIsLearnedFromTheClocksOfTwoSearches) {
    c_uci_run uci(
        "setoption name OwnBook value false\n"
        "position startpos moves e2e4\n"
        "go wtime 10000 btime 10000 depth 1\n"
        "position startpos moves e2e4 e7e5 g1f3\n"
        "go wtime 9700 btime 9700 movetime 50\n"
        "go wtime 9000 btime 9700\n");
    uci.run();
    const c_gui_delay& delay = uci.front().computer_clock().delay;
    EXPECT_EQ(delay.samples_taken(), 1);
    EXPECT_GT(delay.estimate_ms(), 200);
    EXPECT_LE(delay.estimate_ms(), 300);
}

// Lines sent together: a "go" and the lines behind it belong to the next
// search. A search without end takes the "go" for its missing "stop"; one
// with a limit runs to its end first, and the "stop" behind the "go" is for
// the next search.
TEST(UciFrontEnd, GoDuringASearchIsForTheNextSearch) {
    const struct {
        const char* first_go;
        const char* after;
    } cases[] = {{"go infinite", "go infinite\nisready\nstop\n"}, {"go depth 3", "go infinite\nisready\nstop\n"}};
    for (const auto& c : cases) {
        c_uci_run uci(std::string("setoption name OwnBook value false\nposition startpos\n") + c.first_go +
                      "\nposition startpos moves e2e4\n" + c.after);
        const std::string answers = uci.run();
        const auto first_best = answers.find("bestmove ");
        const auto ready = answers.find("readyok\n");
        ASSERT_NE(first_best, std::string::npos) << answers;
        ASSERT_NE(ready, std::string::npos) << answers;
        EXPECT_LT(first_best, ready) << answers;
        EXPECT_NE(answers.find("bestmove ", ready), std::string::npos) << answers;
        EXPECT_EQ(uci.front().game_controller().game().cursor, 1) << answers;
    }
}

// The words a running search hears are whole first words: a longer word
// that starts with one of them is some other command.
TEST(UciWords, ControlWordIsTheWholeFirstWord) {
    const struct {
        const char* line;
        e_control_word word;
    } cases[] = {
        {"stop", e_control_word::stop},
        {" \tisready", e_control_word::isready},
        {"ponderhit  ", e_control_word::ponderhit},
        {"quit now", e_control_word::quit},
        {"go depth 3", e_control_word::go},
        {"", e_control_word::blank},
        {" \t ", e_control_word::blank},
        {"stopper", e_control_word::other},
        {"gopher", e_control_word::other},
        {"position startpos", e_control_word::other},
        {"Stop", e_control_word::other},
    };
    for (const auto& c : cases) EXPECT_EQ(control_word(c.line), c.word) << '"' << c.line << '"';
}

TEST(UciFrontEnd, QuitDuringASearchEndsWithoutAMove) {
    c_uci_run uci("setoption name OwnBook value false\nposition startpos\ngo infinite\nquit\nisready\n");
    EXPECT_EQ(uci.run().find("bestmove"), std::string::npos);
}

// Behind a "go" with a limit, another "go" lets it run to its end, where the
// end of the input would end it at once.
constexpr char kept_to_its_end[] = "go depth 1\n";

// The nodes of each "info depth N" line, in order.
std::vector<long long> nodes_at_depth(const std::string& answers, int depth) {
    std::vector<long long> found;
    std::istringstream lines(answers);
    const std::string start = "info depth " + std::to_string(depth) + " ";
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(" nodes ");
        if (line.rfind(start, 0) == 0 && at != std::string::npos) found.push_back(std::stoll(line.substr(at + 7)));
    }
    return found;
}

// The strong player keeps its table from one "go" to the next, so the same
// position searched again reaches its depth on far fewer nodes; "ucinewgame"
// forgets it, and the search is then the first one again, node for node.
TEST(UciFrontEnd, StrongTableLastsUntilANewGame) {
    const std::string position = "position fen r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4\n";
    c_uci_run uci("setoption name Search value strong\n" + position + "go depth 9\n" + position + "go depth 9\n" +
                  "ucinewgame\n" + position + "go depth 9\n" + kept_to_its_end);
    const std::vector<long long> nodes = nodes_at_depth(uci.run(), 9);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_LT(nodes[1] * 3, nodes[0]);
    EXPECT_EQ(nodes[2], nodes[0]);
}

// "go depth N" is held to the deepest search of the player that plays: the
// classic one's, or the strong one's (which a level plays too).
TEST(UciFrontEnd, DepthLimitIsThePlayersOwn) {
    const struct {
        const char* options;
        int asked;
        int limit;
    } cases[] = {
        {"", 20, 15},
        {"", 7, 7},
        {"setoption name Search value strong\n", 20, 20},
        {"setoption name Search value strong\n", 1000, 100},
        {"setoption name UCI_LimitStrength value true\n", 20, 20},
    };
    for (const auto& c : cases) {
        // One legal move: the answer comes at once.
        c_uci_run uci(std::string(c.options) + "position fen 7k/8/8/8/8/8/6r1/7K w - - 0 1\ngo depth " +
                      std::to_string(c.asked) + "\nisready\n");
        EXPECT_NE(uci.run().find("bestmove h1g2"), std::string::npos) << c.options << c.asked;
        EXPECT_EQ(uci.front().search_limits().depth, c.limit) << c.options << c.asked;
    }
    // The strong player searches past the classic limit.
    c_uci_run deep(
        std::string(
            "setoption name Search value strong\nposition fen 4k3/4p3/8/8/8/8/4P3/4K3 w - - 0 1\ngo depth 20\n") +
        kept_to_its_end);
    EXPECT_EQ(nodes_at_depth(deep.run(), 20).size(), 1u);
}

// The clock words of "go" become the clock of the side to move: its own time,
// increment and the moves to go, never the opponent's. Positions with one
// legal move answer at once, so the clock is read as "go" set it.
TEST(UciFrontEnd, GoClockWordsBecomeTheMoversClock) {
    constexpr const char* white_to_move = "7k/8/8/8/8/8/6r1/7K w - - 0 1";  // Kxg2 only
    constexpr const char* black_to_move = "7k/6R1/8/8/8/8/8/7K b - - 0 1";  // Kxg7 only
    const struct {
        const char* fen;
        const char* go;
        i32 base, increment;
        u32 moves_to_go;
        i32 move_time_ms;
    } cases[] = {
        {white_to_move, "wtime 60000 btime 30000 winc 2000 binc 1000 movestogo 20", 600, 20, 20, 0},
        {black_to_move, "wtime 60000 btime 30000 winc 2000 binc 1000 movestogo 20", 300, 10, 20, 0},
        {white_to_move, "btime 30000 wtime 60000", 600, 0, 0, 0},
        {black_to_move, "binc 500 btime 1000 movestogo 3", 10, 5, 3, 0},
        // Only the opponent's clock: the mover has none and keeps the default.
        {black_to_move, "wtime 60000 winc 2000", default_clock, 0, 0, 0},
        {white_to_move, "btime 60000 binc 2000 movestogo 5", default_clock, 0, 0, 0},
        {white_to_move, "movetime 1500 wtime 60000", 600, 0, 0, 1500},
        {black_to_move, "movetime 1500", default_clock, 0, 0, 1500},
        // GUIs that keep a margin send a clock below zero: no time at all, move at once.
        {white_to_move, "wtime -50 btime 60000 winc 1000 binc 1000", 0, 10, 0, 0},
        {black_to_move, "wtime 60000 btime 0 binc -20", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        c_uci_run uci(std::string("setoption name OwnBook value false\nposition fen ") + c.fen + "\ngo " + c.go + "\n");
        uci.run();
        const s_clock& clock = uci.front().computer_clock();
        EXPECT_EQ(clock.base, c.base) << c.fen << " go " << c.go;
        EXPECT_EQ(clock.increment, c.increment) << c.fen << " go " << c.go;
        EXPECT_EQ(clock.moves_to_go, c.moves_to_go) << c.fen << " go " << c.go;
        EXPECT_EQ(uci.front().search_limits().move_time_ms, c.move_time_ms) << c.fen << " go " << c.go;
    }
}

}  // namespace

// A "position" line of any length is read whole: a game of 4,001 plies
// (over 20,000 bytes) leaves Black to move, and the answer is Black's. A line
// beyond the front end's bound is refused whole and said, never read in part.
TEST(UciFrontEnd, LongPositionLinesAreReadWhole) {
    std::string moves;
    for (int round = 0; round < 1000; ++round) moves += " g1f3 g8f6 f3g1 f6g8";
    const std::string position = "position startpos moves" + moves + " e2e4\n";
    ASSERT_GT(position.size(), 20000u);
    c_uci_run uci("setoption name OwnBook value false\n" + position + "go depth 1\n");
    const std::string answers = uci.run();
    EXPECT_EQ(answers.find("info string"), std::string::npos) << answers.substr(0, 200);
    EXPECT_EQ(uci.front().game_controller().side_to_move(), black);
    const auto best = answers.find("bestmove ");
    ASSERT_NE(best, std::string::npos);
    EXPECT_TRUE(answers[best + 10] == '7' || answers[best + 10] == '8') << answers.substr(best);
    const std::string too_long = "position startpos moves e2e4" + std::string(uci_line_length, ' ') + "\n";
    c_uci_run refused(too_long + "isready\n");
    EXPECT_EQ(refused.run(), "info string line longer than 16777216 bytes; ignored\nreadyok\n");
    EXPECT_EQ(refused.front().game_controller().game().count, 0);
}

namespace {

// Input in parts: each part arrives only once the front end waits for more,
// after the step before it has run.
class c_stepped_source final : public c_byte_source {
public:
    struct s_part {
        std::string text;
        std::function<void()> before;
    };
    explicit c_stepped_source(std::vector<s_part> input_parts) : parts(std::move(input_parts)) {}
    int read_some(char* buffer, int size, bool wait) override {
        if (next == parts.size()) return -1;
        if (!wait) return 0;
        s_part& part = parts[next++];
        if (part.before) part.before();
        const int count = std::min(size, static_cast<int>(part.text.size()));
        part.text.copy(buffer, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::vector<s_part> parts;
    std::size_t next = 0;
};

}  // namespace

TEST(UciFrontEnd, ABookThatGoesMissingDuringTheGameIsToldOnce) {
    c_scratch_folder folder;
    const std::string file = folder.file("book.bin").string();
    // g1f3 in the start position: its key, the move, weight 1.
    const std::string start_entry = {'\x46', '\x3b', '\x96', '\x18', '\x16', '\x91', '\xfc', '\x9c',
                                     '\x01', '\x95', '\x00', '\x01', 0,      0,      0,      0};
    std::ofstream(file, std::ios::binary) << start_entry;
    const std::string move = "position startpos\ngo movetime 20\n";
    c_stepped_source source({{"setoption name BookFile value " + file + "\n" + move, {}},
                             {move + move, [&file] { std::filesystem::remove(file); }}});
    c_input_lines input(source, uci_line_length);
    std::ostringstream out;
    data_folders data{BUILD_DIR};
    c_uci_front_end front_end(input, out, data);
    front_end.run();
    const std::string answers = out.str();
    EXPECT_EQ(answers.substr(0, answers.find('\n') + 1), "bestmove g1f3\n");
    const std::string told = "info string book " + file + ": no such file; our own book plays instead\n";
    const std::size_t first = answers.find(told);
    EXPECT_NE(first, std::string::npos) << answers;
    EXPECT_EQ(answers.find(told, first + 1), std::string::npos) << answers;
}
