#include <string>
#include <utility>

#include "board/fen.h"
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
        ASSERT_EQ(read_game_file(record, result, name.c_str(), false, nullptr, test_output.console_or_silent()), 0)
            << quiet.str();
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
        m.flags = static_cast<u8>(m.flags & ~flag_no_reply);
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
    write_file("in", "1. e4 d5 2. e5 f5 3. exf6 Qd6 4. fxg7 Bd7 5. gxh8=Q Nc6 6. d4 Nf6 7. Nd2 Ng8 8. Ngf3 Nf6 *");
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
    EXPECT_EQ(output, " ? open: no/such/folder: No such file or directory\n");
    // The file opens but its text cannot be stored: not a success.
    EXPECT_EQ(save(record, result_none, "/dev/full", output), 1);
    EXPECT_EQ(output, " ? write: /dev/full: No space left on device\n");

    test_output.stream = nullptr;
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

namespace {

// Plays the given number of random legal moves (fewer when the game ends)
// from a set-up position.
void play_random_moves(c_partij& game, c_random_moves& random, int plies) {
    for (int i = 0; i < plies && game.legal_moves.count > 0; ++i) {
        Move m = game.legal_moves.moves[random.next() % game.legal_moves.count];
        game.play_legal(m);
    }
}

// Set-up positions: black to move, some castling rights, an en-passant
// square, pawns about to promote.
const char* const set_up_fens[] = {
    "r3k2r/pppq1ppp/2n2n2/3pp3/1b1PP3/2N2N2/PPPQ1PPP/R3K2R b KQkq - 0 9",
    "r3k3/1P4pp/8/8/8/8/6PP/4K2R w Kq - 0 1",
    "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3",
    "8/2P5/8/8/8/6k1/5p2/K7 w - - 0 60",
};

TEST_F(GameFileWriter, SetUpGamesCarryTheirPositionAndReadBackAsThemselves) {
    c_random_moves random(7);
    for (const char* fen : set_up_fens) {
        SCOPED_TRACE(fen);
        c_partij game(state_from_fen(fen));
        play_random_moves(game, random, 30);
        std::string output;
        ASSERT_EQ(save(game, result_none, "s", output), 0);
        EXPECT_EQ(read_file("s").rfind("[SetUp \"1\"]\n[FEN \"" + fen_text(game) + "\"]\n", 0), 0u) << read_file("s");
        c_notatie back;
        int result = -1;
        load("s", back, result);
        EXPECT_EQ(state_difference(back, game), "");
        EXPECT_EQ(words_without_no_reply(back), words_without_no_reply(game));
        EXPECT_EQ(result, result_none);
    }
}

// The standard PGN export, exactly.
TEST_F(GameFileWriter, PgnExportHasTheRosterNumbersAndResult) {
    c_partij game;
    for (const char* text : {"e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6", "Qxf7"}) {
        ParseBuffer buffer;
        set_parse_text(buffer, text);
        Move m;
        ASSERT_EQ(game.find_move(buffer, m), e_move_lookup::found) << text;
        game.play_legal(m);
    }
    game.mark_final_move();
    s_pgn_tags tags;
    tags.white = "pawnstorm";
    tags.black = "user";
    tags.date = "2024.03.09";
    std::ostringstream text;
    write_pgn_text(text, game, result_white_won, tags);
    EXPECT_EQ(text.str(),
              "[Event \"?\"]\n[Site \"?\"]\n[Date \"2024.03.09\"]\n[Round \"-\"]\n"
              "[White \"pawnstorm\"]\n[Black \"user\"]\n[Result \"1-0\"]\n\n"
              "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n");

    c_partij set_up(state_from_fen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"));
    Move m = legal_move(set_up.position, "e8d7");
    set_up.play_legal(m);
    std::ostringstream black_first;
    write_pgn_text(black_first, set_up, result_none, s_pgn_tags{});
    EXPECT_EQ(black_first.str(),
              "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n"
              "[White \"?\"]\n[Black \"?\"]\n[Result \"*\"]\n"
              "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n\n"
              "1... Kd7 *\n\n");
}

// The tags read with a game are written back: the roster's from them where
// they have a value, then the others in their order. The result, SetUp and FEN
// are the game's own, and a ply count is left out.
TEST_F(GameFileWriter, PgnWritesBackTheTagsRead) {
    const std::pair<const char*, const char*> pairs[] = {
        {"White", "Alpha"},
        {"ECO", "C60"},
        {"Event", "Club \"X\""},
        {"Result", "1-0"},
        {"PlyCount", "2"},
        {"SetUp", "1"},
        {"FEN", "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"Date", "2024.05.01"},
        {"Annotator", "Me"},
    };
    c_game_tags read;
    for (const auto& [name, value] : pairs) read.set(name, value);
    c_partij game(state_from_fen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"));
    Move m = legal_move(game.position, "e2e4");
    game.play_legal(m);
    s_pgn_tags tags;
    tags.white = "pawnstorm";
    tags.black = "user";
    tags.date = "2026.01.01";
    tags.read = &read;
    std::ostringstream text;
    write_pgn_text(text, game, result_none, tags);
    EXPECT_EQ(text.str(),
              "[Event \"Club \\\"X\\\"\"]\n[Site \"?\"]\n[Date \"2024.05.01\"]\n[Round \"-\"]\n"
              "[White \"Alpha\"]\n[Black \"user\"]\n[Result \"*\"]\n[ECO \"C60\"]\n[Annotator \"Me\"]\n"
              "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n"
              "1. e4 *\n\n");
}

// Our reader reads the export back; no line is longer than 80 characters.
TEST_F(GameFileWriter, PgnExportReadsBackInLinesOf80) {
    c_random_moves random(99);
    for (int game_number = 0; game_number < 40; ++game_number) {
        SCOPED_TRACE(game_number);
        c_partij game;
        if (game_number % 2) game.set_position(state_from_fen(set_up_fens[game_number / 2 % 4]));
        play_random_moves(game, random, 300);
        const int result = game.legal_moves.count == 0 ? game.result_without_moves() : result_none;
        c_captured_output capture;
        ASSERT_EQ(write_pgn_file(game, result, s_pgn_tags{}, "p.pgn", test_output.console_or_silent()), 0);
        std::istringstream lines(read_file("p.pgn"));
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
        c_notatie back;
        int read_result = -1;
        load("p.pgn", back, read_result);
        EXPECT_EQ(state_difference(back, game), "");
        EXPECT_EQ(words_without_no_reply(back), words_without_no_reply(game));
        EXPECT_EQ(read_result, result);
    }
}

TEST_F(GameFileWriter, PgnNamesAndFailures) {
    c_notatie record;
    c_captured_output capture;
    EXPECT_EQ(write_pgn_file(record, result_none, s_pgn_tags{}, "  ", test_output.console_or_silent()), 0);
    EXPECT_NE(read_file("par.pgn").find("\n\n*\n"), std::string::npos);
    EXPECT_EQ(write_pgn_file(record, result_none, s_pgn_tags{}, "no/such/folder", test_output.console_or_silent()), 1);
    EXPECT_EQ(capture.str(), " ? open: no/such/folder: No such file or directory\n");
}

}  // namespace

// A Chess960 game, castled on both sides, in both formats: each says its
// variant before its position and reads back into the same moves.
TEST_F(GameFileWriter, Chess960GamesCarryTheirVariantAndReadBack) {
    c_random_moves random(960);
    c_partij game(state_from_fen("rk4r1/pppppppp/8/8/8/8/PPPPPPPP/RK4R1 w AGag - 0 1"));
    for (const char* squares : {"b1g1", "b8a8"}) {
        Move m = legal_move(game.position, squares);
        game.play_legal(m);
    }
    play_random_moves(game, random, 40);
    for (const char* name : {"c.pgn", "c"}) {
        SCOPED_TRACE(name);
        c_captured_output capture;
        ASSERT_EQ(name[1] ? write_pgn_file(game, result_none, s_pgn_tags{}, name, test_output.console_or_silent())
                          : write_game_file(game, result_none, name, test_output.console_or_silent()),
                  0);
        const std::string text = read_file(name);
        EXPECT_NE(
            text.find("[Variant \"Chess960\"]\n[SetUp \"1\"]\n[FEN \"rk4r1/pppppppp/8/8/8/8/PPPPPPPP/RK4R1 w KQkq"),
            std::string::npos)
            << text;
        EXPECT_NE(text.find("O-O-O"), std::string::npos) << text;
        c_notatie back;
        int result = -1;
        load(name, back, result);
        EXPECT_EQ(state_difference(back, game), "");
        EXPECT_EQ(words_without_no_reply(back), words_without_no_reply(game));
    }
}
