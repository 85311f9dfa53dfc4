// The three forms of the search's report: the console's thinking lines,
// xboard's "post" lines in both protocols, UCI's info lines. Each is fed
// plain reports, as the search player gives them.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <vector>

#include "driver/console/console_thinking.h"
#include "driver/shared/thinking_fields.h"
#include "driver/uci/uci_info.h"
#include "driver/xboard/xboard_thinking.h"
#include "support/positions.h"

namespace {

constexpr const char* start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The legal moves by their squares, played one after another from the position.
std::vector<Move> line_of(const c_stelling& start, std::initializer_list<const char*> moves) {
    c_stelling position(start);
    std::vector<Move> line;
    for (const char* text : moves) {
        line.push_back(legal_move(position, text));
        position.make_move(line.back());
    }
    return line;
}

TEST(ThinkingFields, PrintScore) {
    struct {
        s_score s;
        const char* text;
    } cases[] = {
        {{0, 0}, " 0+000"},     {{1, 37}, " 1+037"},  {{-3, -100}, "-3-100"}, {{12, 5}, " C+005"},
        {{-11, 0}, "-B+000"},   {{40, 0}, " G+000"},  {{200, -3}, "+M-003"},  {{-200, 2}, "-M+002"},
        {{-16, 0}, "-G+000"},   {{-15, 0}, "-F+000"}, {{9, -9}, " 9-009"},    {{199, 0}, " G+000"},
        {{201, 0}, "+M+000"},   {{-10, 0}, "-A+000"}, {{10, 0}, " A+000"},    {{15, 255}, " F+255"},
        {{-9, -255}, "-9-255"}, {{16, 1}, " G+001"},  {{-199, 0}, "-G+000"},
    };
    for (const auto& c : cases) {
        std::ostringstream os;
        print_score(os, c.s);
        EXPECT_EQ(os.str(), c.text) << c.s.major << "," << c.s.minor;
    }
}

TEST(ThinkingFields, PrintScoreLeavesTheStreamPlain) {
    std::ostringstream os;
    print_score(os, {-3, -7}) << 5 << std::setw(3) << 7;
    EXPECT_EQ(os.str(), "-3-0075  7");
}

TEST(ThinkingFields, PrintCount) {
    struct {
        u32 n;
        const char* text;
    } cases[] = {
        {0, "   0 "},       {523, " 523 "},      {9999, "9999 "},     {10000, "  10k"},       {45678, "  45k"},
        {9999999, "9999k"}, {10000000, "  10M"}, {12345678, "  12M"}, {4294967295u, "4294M"},
    };
    for (const auto& c : cases) {
        std::ostringstream os;
        print_count(os, c.n);
        EXPECT_EQ(os.str(), c.text) << c.n;
    }
}

// Depth 3; 523, 120 and 45 since the previous root move, 5230 moves in all;
// 1.2 seconds; the root move e4 with the replies e5 and Nf3.
class ReportForms : public testing::Test {
protected:
    c_stelling start = position_from_fen(start_fen);
    std::vector<Move> line = line_of(start, {"e2e4", "e7e5", "g1f3"});
    s_root_move_report root_move;
    std::ostringstream os;

    void SetUp() override {
        root_move.depth = 3;
        root_move.since_previous = {{523, 120, 45}};
        root_move.moves_generated = 5230;
        root_move.elapsed_ms = 1200;
        root_move.score = {0, 12};
        root_move.line = line.data();
        root_move.line_length = static_cast<int>(line.size());
        root_move.root = &start;
    }
};

TEST_F(ReportForms, ConsoleRootMoveLine) {
    c_console_thinking console(os);
    console.root_move(root_move);
    root_move.line_length = 1;  // a move without continuation ends right after the move
    root_move.since_previous = {};
    console.root_move(root_move);
    EXPECT_EQ(os.str(), "\n 3|h| 523 | 120 |  45 | 0+012|  e4   e5  Nf3 \n 3|h|   0 |   0 |   0 | 0+012|  e4 ");
}

TEST_F(ReportForms, ConsoleIterationCutAllExactAndSummary) {
    c_console_thinking console(os);
    s_iteration_report iteration;
    iteration.depth = 3;
    iteration.counts = {{5230, 1200, 450}};
    iteration.best = {0, 12};
    console.iteration_done(iteration);
    console.iteration_cut(s_cut_iteration_report{4, {{6000, 1300, 500}}, {-1, 3}});
    console.all_exact(2);
    EXPECT_EQ(os.str(), "\n 3|I|5230 |1200 | 450 | 0+012|\n 4|C|6000 |1300 | 500 |-1+003|\n 2|K|");

    s_search_summary summary;
    summary.counts = {{5230, 1200, 450}};
    summary.elapsed_tenths = 25;
    const u32 table[table_figure_kinds] = {61000, 1890, 1230, 17270, 220};
    std::copy(std::begin(table), std::end(table), summary.table);
    std::ostringstream timed, instant;
    c_console_thinking(timed).summary(summary);
    EXPECT_EQ(timed.str(),
              "\n--| |5230 |1200 | 450 |\n0:00:02.5|H|vg   61k tr 1890  lg 1230 |sf   17k cl  220    2 kN/s");
    // No speed when the search took less than 50 milliseconds.
    summary.elapsed_tenths = 0;
    c_console_thinking(instant).summary(summary);
    EXPECT_EQ(instant.str().substr(instant.str().size() - 9), " cl  220 ");
}

TEST_F(ReportForms, ConsoleBudgetRootListAndReplies) {
    c_console_thinking console(os);
    console.budget(s_budget_report{3000, 30, 100});
    console.budget(s_budget_report{-5, 0, 100});  // an overdrawn clock shows as nothing left
    EXPECT_EQ(os.str(), "\nleft 0:05:00.0 max 0:00:03.0 /100\nleft 0:00:00.0 max 0:00:00.0 /100");

    std::ostringstream list;
    std::vector<s_root_entry> entries;
    for (int k = 0; k < 7; ++k) entries.push_back({line[0], static_cast<u8>(k < 2 ? 5 : 6), {0, static_cast<i16>(k)}});
    c_console_thinking(list).root_list(s_root_list_report{entries.data(), static_cast<int>(entries.size())});
    EXPECT_EQ(list.str(),
              "\n| e4   0+000  e4   0+001| e4   0+002  e4   0+003  e4   0+004  e4   0+005"
              "\n  e4   0+006\n");
    std::ostringstream empty;
    c_console_thinking(empty).root_list(s_root_list_report{});
    EXPECT_EQ(empty.str(), "\n");

    std::ostringstream replies;
    c_console_thinking reply_lines(replies);
    for (int number = 0; number < 14; ++number) reply_lines.reply(s_reply_report{number, line[0], {0, 0}});
    const std::string cell = " e4   0+000";
    const std::string four = "\n" + cell + "    " + cell + "    " + cell + "    " + cell;
    EXPECT_EQ(replies.str(), four + four + four);  // twelve shown, no more
}

TEST_F(ReportForms, XboardLineOnlyWithPost) {
    s_xboard_settings settings;
    c_xboard_thinking xboard(os, settings);
    root_move.score = {0, -12};
    xboard.root_move(root_move);
    EXPECT_EQ(os.str(), "");
    settings.post = true;
    // The protocol wants the engine's view: a good move scores positive.
    xboard.root_move(root_move);
    root_move.score = {9, 0};
    root_move.line_length = 1;
    xboard.root_move(root_move);
    EXPECT_EQ(os.str(), " 3     9     120      5230   e4  e5 Nf3 \n 3  -900     120      5230   e4 \n");
}

// The second protocol shows standard notation: letters, disambiguation,
// captures, promotion, check and mate, one blank between moves.
TEST_F(ReportForms, XboardSecondProtocolShowsStandardNotation) {
    const s_xboard_settings settings{2, true};
    c_xboard_thinking xboard(os, settings);
    struct {
        const char* fen;
        std::initializer_list<const char*> moves;
        const char* shown;
    } cases[] = {
        {start_fen, {"e2e4", "e7e5", "g1f3"}, "e4 e5 Nf3"},
        {start_fen, {"f2f3", "e7e5", "g2g4", "d8h4"}, "f3 e5 g4 Qh4#"},
        {"4k3/1P6/8/8/8/5N2/8/RN2K2R w KQ - 0 1", {"b1d2", "e8f7", "b7b8", "f7g6", "e1g1"}, "Nbd2 Kf7 b8=Q Kg6 O-O"},
        {"4k3/8/8/3p4/4P3/8/8/R3K2R w KQ - 0 1", {"e4d5", "e8d7", "a1a7"}, "exd5 Kd7 Ra7+"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", {"a1a3"}, "R1a3"},
    };
    for (const auto& c : cases) {
        os.str("");
        const c_stelling position = position_from_fen(c.fen);
        const std::vector<Move> moves = line_of(position, c.moves);
        root_move.root = &position;
        root_move.line = moves.data();
        root_move.line_length = static_cast<int>(moves.size());
        xboard.root_move(root_move);
        EXPECT_EQ(os.str().substr(28), std::string(c.shown) + "\n") << c.fen;
    }
}

TEST_F(ReportForms, UciInfoLine) {
    c_uci_info uci(os);
    s_iteration_report iteration;
    iteration.depth = 5;
    iteration.score = {1, 0};
    iteration.nodes = 20000;
    iteration.elapsed_ms = 400;
    iteration.pv = line.data();
    iteration.pv_length = 2;
    uci.iteration_done(iteration);
    iteration.score = {200, -3};  // a win in three plies: mate in two
    uci.iteration_done(iteration);
    iteration.score = {-200, 4};
    iteration.elapsed_ms = 0;
    uci.iteration_done(iteration);
    iteration.pv_length = 0;  // nothing to show
    uci.iteration_done(iteration);
    EXPECT_EQ(os.str(),
              "info depth 5 score cp 100 nodes 20000 time 400 nps 50000 pv e2e4 e7e5\n"
              "info depth 5 score mate 2 nodes 20000 time 400 nps 50000 pv e2e4 e7e5\n"
              "info depth 5 score mate -2 nodes 20000 time 0 pv e2e4 e7e5\n");
}

}  // namespace
