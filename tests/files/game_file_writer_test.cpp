#include <string>

#include "file_test_support.h"
#include "files/game_file.h"
#include "files/random_game.h"
#include "notation/print.h"

namespace {

class GameFileWriter : public c_file_test {
protected:
    // Reads a game file quietly; the status must be 0.
    static void load(const std::string& name, c_notatie& record, int& result) {
        c_captured_output quiet;
        ASSERT_EQ(read_game_file(record, result, name.c_str(), false, nullptr, test_output.console_or_silent()), 0) << quiet.str();
    }
    static int save(const c_notatie& record, int result, const std::string& name, std::string& output) {
        c_captured_output capture;
        int status = write_game_file(record, result, name.c_str(), test_output.console_or_silent());
        output = capture.str();
        return status;
    }
};

// The words as a reader delivers them: the no-reply flag is set only by the
// controller, so it is left out of the comparison.
std::vector<u32> words_without_no_reply(const c_notatie& record) {
    std::vector<u32> words;
    for (int i = 0; i < record.count; ++i) {
        Move m = record.moves[i];
        m.flags &= ~flag_no_reply;
        words.push_back(m.value());
    }
    return words;
}

TEST_F(GameFileWriter, WritesNumberedPairsAndTheResult) {
    write_file("in", "1. e4 e5 2. Nf3 1-0");
    c_notatie record;
    int result = result_none;
    load("in", record, result);
    std::string output;
    EXPECT_EQ(save(record, result, "out", output), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(read_file("out"), "  1 e4      e5      \n  2 Nf3     \n    1-0\n");

    record.truncate(2);
    EXPECT_EQ(save(record, result_draw, "out", output), 0);
    EXPECT_EQ(read_file("out"), "  1 e4      e5      \n    1/2-1/2\n");
}

TEST_F(GameFileWriter, AnEmptyRecordGivesABlankLineAndTheResult) {
    c_notatie record;
    std::string output;
    EXPECT_EQ(save(record, result_none, "out", output), 0);
    EXPECT_EQ(read_file("out"), "\n    *\n");
    // A code outside the table is written as no result.
    EXPECT_EQ(save(record, 9, "out", output), 0);
    EXPECT_EQ(read_file("out"), "\n    *\n");
}

TEST_F(GameFileWriter, MarksOriginsMatesAndPromotions) {
    write_file("in",
               "1. e4 d5 2. e5 f5 3. exf6 Qd6 4. fxg7 Bd7 5. gxh8=Q Nc6 6. d4 Nf6 7. Nd2 Ng8 8. Ngf3 Nf6 *");
    c_notatie record;
    int result = result_white_won;
    load("in", record, result);
    record.moves[record.count - 1].flags |= flag_check | flag_no_reply;  // shown as mate
    std::string output;
    EXPECT_EQ(save(record, result, "out", output), 0);
    EXPECT_EQ(read_file("out"),
              "  1 e4      d5      \n"
              "  2 e5      f5      \n"
              "  3 exf6    Qd6     \n"
              "  4 fxg7    Bd7     \n"
              "  5 gxh8=Q  Nc6     \n"
              "  6 d4      Nf6     \n"
              "  7 Nd2     Ng8     \n"
              "  8 Ngf3    Nf6#    \n"
              "    *\n");
}

TEST_F(GameFileWriter, BlankNameWritesParAndBadPlacesFail) {
    c_notatie record;
    std::string output;
    EXPECT_EQ(save(record, result_none, "   ", output), 0);
    EXPECT_EQ(read_file("par"), "\n    *\n");

    EXPECT_EQ(save(record, result_none, " no/such/folder", output), 1);
    EXPECT_EQ(output, " ? open: no/such/folder\n");
    // The file opens but its text cannot be stored: not a success.
    EXPECT_EQ(save(record, result_none, "/dev/full", output), 1);
    EXPECT_EQ(output, " ? write: /dev/full\n");

    test_output.xboard_mode = true;
    EXPECT_EQ(save(record, result_none, "no/such/folder", output), 1);
    EXPECT_EQ(output, "");
}

TEST_F(GameFileWriter, WrittenGamesReadBackUnchanged) {
    // Games read from a file: the words must come back bit for bit.
    c_notatie first, second;
    int result = -1, again = -1;
    load(TEST_DATA_DIR "/game_club_evening.txt", first, result);
    std::string output;
    ASSERT_EQ(save(first, result, "copy", output), 0);
    load("copy", second, again);
    EXPECT_EQ(move_words(second), move_words(first));
    EXPECT_EQ(again, result);
}

TEST_F(GameFileWriter, RandomGamesSurviveTheRoundTrip) {
    c_random_moves random(20240301);
    int promotions = 0, en_passant = 0, castling = 0, origins = 0, checks = 0, mates = 0;
    for (int game = 0; game < 120; ++game) {
        SCOPED_TRACE(game);
        c_notatie record, back;
        const int result = play_random_game(record, random, 400);
        std::string output;
        ASSERT_EQ(save(record, result, "r", output), 0);
        int read_result = -1;
        load("r", back, read_result);
        ASSERT_EQ(words_without_no_reply(back), words_without_no_reply(record));
        EXPECT_EQ(read_result, result);
        for (int i = 0; i < record.count; ++i) {
            const Move& m = record.moves[i];
            promotions += m.is_promotion();
            en_passant += m.captured_type() == en_passant_marker;
            castling += m.is_castling();
            origins += (m.flags & (flag_show_file | flag_show_rank)) != 0;
            checks += m.gives_check();
            mates += m.gives_check() && (m.flags & flag_no_reply);
        }
    }
    // The games must have exercised every special form.
    EXPECT_GT(promotions, 0);
    EXPECT_GT(en_passant, 0);
    EXPECT_GT(castling, 0);
    EXPECT_GT(origins, 0);
    EXPECT_GT(checks, 0);
    EXPECT_GT(mates, 0);
}

}  // namespace
