/*
 * Tests run_benchmark, which reads every game of a file and prints its counts, and
 * print_benchmark_report, which formats them: games, moves generated, moves played and the largest
 * move list, then a timing line. run captures what the benchmark prints, and counters_of cuts off
 * the timing so outputs can be compared exactly. One test replays each game of a sample file on
 * its own through the legal-move generator to get the counts the benchmark must report.
 */
#include "driver/benchmark.h"

#include <algorithm>
#include <iomanip>
#include <string>
#include <vector>

#include "board/keuze_lijst.h"
#include "file_test_support.h"

namespace {

// Copies the record's first count moves so a range-for can walk them.
std::vector<Move> move_words_as_moves(const c_notatie& record) {
    return std::vector<Move>(record.moves, record.moves + record.count);
}

class Benchmark : public c_file_test {
protected:
    std::string run(const std::string& name) {
        c_captured_output capture;
        run_benchmark(name.c_str());
        return capture.str();
    }
    // The output without its timing line, which varies from run to run.
    static std::string counters_of(const std::string& output) { return output.substr(0, output.rfind("maxzn  ") + 16); }
};

TEST_F(Benchmark, ReportLayout) {
    s_game_file_counts counts;
    counts.games = 3;
    counts.moves_played = 12;
    counts.moves_generated = 2500000;
    counts.max_moves = 218;
    struct report_case {
        u32 elapsed_ms;
        std::string timing;
    } cases[] = {
        {0, "0 1000 0 ms"},
        {499, "499 1000 0 ms"},
        {500, "500 1000 1 ms    5000 kn/s \n"},
        {2600, "2600 1000 3 ms     962 kn/s \n"},
    };
    // The expected strings show the third field rounding milliseconds to whole seconds (499 gives
    // 0, 500 gives 1, 2600 gives 3) and a kn/s rate only once it is non-zero: 2500000 moves in
    // 2600 ms prints 962.
    for (const auto& c : cases) {
        std::ostringstream os;
        print_benchmark_report(os, counts, c.elapsed_ms);
        EXPECT_EQ(os.str(),
                  "game       3\n"
                  "gen     2500000\n"
                  "speel        12\n"
                  "maxzn       218\n" +
                      c.timing);
    }
}

TEST_F(Benchmark, FileWithoutGamesCountsNothing) {
    write_file("none", "[Event \"nothing played\"]\n{no moves}\n");
    const std::string output = run("none");
    // counters_of keeps 16 characters past "maxzn  ": its 7 characters, the 8-wide number and the
    // newline.
    EXPECT_EQ(counters_of(output),
              "-- none --\n"
              "\nnone(3,1):  no game\n"
              "game       0\n"
              "gen           0\n"
              "speel         0\n"
              "maxzn         0\n");
    // The timing line is cut off by counters_of, so only its 1000 is checked here.
    EXPECT_NE(output.find(" 1000 "), std::string::npos);
}

TEST_F(Benchmark, CountsEveryGameOfTheFile) {
    // The oracle: each game read on its own, its moves replayed and the legal
    // moves before each one counted.
    const std::string games = read_file(TEST_DATA_DIR "/game_club_evening.txt");
    u32 generated = 0, played = 0, most = 0, game_count = 0;
    for (size_t start = 0; start < games.size();) {
        // Games start at a "\n\n[" tag line; searching from start + 1 skips the current game's own
        // boundary, and the last game runs to the end.
        size_t end = std::min(games.find("\n\n[", start + 1), games.size());
        write_file("one", games.substr(start, end - start));
        c_notatie record;
        int result = -1;
        {
            c_captured_output quiet;
            ASSERT_EQ(read_game_file(record, result, "one", false, nullptr, std::cout), 0);
        }
        ++game_count;
        c_stelling position{begin_stelling};
        c_keuze_lijst list(&position);
        for (const Move& m : move_words_as_moves(record)) {
            // The list is filled before each move, so the position after the last move is not
            // counted.
            list.fill();
            generated += list.count;
            most = std::max<u32>(most, list.count);
            position.make_move(m);
            ++played;
        }
        start = end;
    }
    ASSERT_EQ(game_count, 4u);
    std::ostringstream expected;
    expected << "-- " TEST_DATA_DIR "/game_club_evening.txt --\n"
             << "game       4\n"
             << "gen    " << std::setw(8) << generated << "\n"
             << "speel  " << std::setw(8) << played << "\n"
             << "maxzn  " << std::setw(8) << most << "\n";
    EXPECT_EQ(counters_of(run(TEST_DATA_DIR "/game_club_evening.txt")), expected.str());
}

// An unopenable file prints a message instead of the "-- name --" header yet still gives zero
// counters.
TEST_F(Benchmark, UnreadableFileStillReportsZeroCounts) {
    const std::string output = run("missing");
    EXPECT_EQ(counters_of(output),
              " ? open: missing\n"
              "game       0\n"
              "gen           0\n"
              "speel         0\n"
              "maxzn         0\n");
}

// Four one-move games from the initial position, which has 20 legal moves: 4 × 20 = 80 generated,
// 20 at most.
TEST_F(Benchmark, StartPositionGives20MovesPerGame) {
    write_file("starts", "1. e4 * 1. d4 * 1. Nf3 1-0 1. c4 0-1");
    EXPECT_EQ(counters_of(run("starts")),
              "-- starts --\n"
              "game       4\n"
              "gen          80\n"
              "speel         4\n"
              "maxzn        20\n");
}

}  // namespace
