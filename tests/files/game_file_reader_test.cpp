#include <iomanip>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "files/game_file.h"
#include "notation/print.h"

namespace {

class GameFileReader : public c_file_test {
protected:
    // Reads NAME into a record marked beforehand; output captured.
    int read(const std::string& name, bool verbose = true, s_game_file_counts* counts = nullptr) {
        mark_untouched(record);
        result = -7;
        c_captured_output capture;
        int status = read_game_file(record, result, name.c_str(), verbose, counts, test_output.console_or_silent());
        output = capture.str();
        return status;
    }
    int read_text(const std::string& text, bool verbose = true, s_game_file_counts* counts = nullptr) {
        write_file("g", text);
        return read("g", verbose, counts);
    }
    void expect_untouched() const {
        EXPECT_EQ(record.count, 1);
        EXPECT_EQ(record.board[sq_e1], empty);
        EXPECT_EQ(result, -7);
    }
    // Short algebraic forms of the delivered moves, blank separated.
    std::string delivered() const {
        std::ostringstream text;
        for (int i = 0; i < record.count; ++i) print_short(text << (i ? " " : ""), record.moves[i]);
        return text.str();
    }

    c_notatie record;
    int result = -7;
    std::string output;
};

TEST_F(GameFileReader, EchoesAShortGameAndDeliversIt) {
    EXPECT_EQ(read_text("1.e4 e5 2. Nf3 Nc6 1-0\n"), 0);
    EXPECT_EQ(output,
              "-- g --\n"
              "\n>    1. e4        e5        "
              "\n>    2. Nf3       Nc6       "
              "\n> 1-0\n\n"
              "\n-- EOF --\n");
    EXPECT_EQ(delivered(), "e4 e5 Nf3 Nc6");
    EXPECT_EQ(result, result_white_won);
    EXPECT_EQ(record.board[sq_e1], make_piece(white, king));  // the start position
}

TEST_F(GameFileReader, EchoesTagsAndCommentsTidily) {
    EXPECT_EQ(read_text("[Event \"x\"]\n[Open tag\n{a\ncomment}e4 *"), 0);
    EXPECT_EQ(output,
              "-- g --\n"
              "[Event \"x\"]\n"
              "[Open tag]\n"
              "{a\ncomment}e4        \n-- EOF --\n"
              "\n> *\n\n");
    EXPECT_EQ(delivered(), "e4");
    EXPECT_EQ(result, result_none);
}

// A file without a game says so, and the caller keeps the game it has.
TEST_F(GameFileReader, AFileWithoutAGameSaysSo) {
    EXPECT_EQ(read_text(""), game_file_no_game);
    EXPECT_EQ(output, "-- g --\n\n-- EOF --\n\ng(1,1):  no game\n");
    expect_untouched();
    EXPECT_EQ(read_text("[Event \"x\"]\n{only a comment}\n", false), game_file_no_game);
    EXPECT_EQ(output, "-- g --\n\ng(3,1):  no game\n");
    expect_untouched();
}

TEST_F(GameFileReader, QuietReadPrintsOnlyTheBanner) {
    EXPECT_EQ(read_text("1. d4 d5 0-1\n", false), 0);
    EXPECT_EQ(output, "-- g --\n");
    EXPECT_EQ(result, result_black_won);
}

// The last game is delivered, unfinished (result 3) when it has no result
// word; results, not tags, end games.
TEST_F(GameFileReader, DeliversTheLastGameFinishedOrNot) {
    s_game_file_counts counts;
    EXPECT_EQ(read_text("1. e4 e5 1-0\n1. d4 0-1\n1. c4 c5\n", false, &counts), 0);
    EXPECT_EQ(delivered(), "c4 c5");
    EXPECT_EQ(result, result_none);
    EXPECT_EQ(counts.games, 2u);
    EXPECT_EQ(counts.moves_played, 5u);
    EXPECT_EQ(read_text("1. e4 e5 1-0\n1. d4 0-1\n{the end}\n", false, &counts), 0);
    EXPECT_EQ(delivered(), "d4");
    EXPECT_EQ(result, result_black_won);
}

TEST_F(GameFileReader, MovesAfterTheLastResultAreStillChecked) {
    EXPECT_EQ(read_text("e4 1-0 Ke2\n", false), 5);
    expect_untouched();
}

TEST_F(GameFileReader, TellsCastlingFromResultsAndHalvesFromNumbers) {
    EXPECT_EQ(read_text("1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. 0-0 O-O 1/2 0-1", false), 0);
    EXPECT_EQ(delivered(), "e4 e5 Nf3 Nf6 Bc4 Bc5 O-O O-O");
    EXPECT_EQ(result, result_black_won);
}

TEST_F(GameFileReader, LoadsGamesAsOtherProgramsSaveThem) {
    const std::string games = read_file(TEST_DATA_DIR "/game_club_evening.txt");
    std::string crlf;
    for (char c : games) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {games, crlf}) {
        s_game_file_counts counts;
        ASSERT_EQ(read_text(text, true, &counts), 0) << output;
        EXPECT_EQ(counts.games, 4u);
        EXPECT_EQ(counts.moves_played, 7u + 4u + 27u + 20u);
        EXPECT_EQ(delivered(), "Nf3 e5 Ng5 d5 e3 Nf6 Nc3 Be7 Ne2 O-O Ng1 Nbd7 N1f3 h6 Nh3 c5 Bb5 a6 Bxd7 Bxd7");
        EXPECT_EQ(result, result_none);
    }
}

TEST_F(GameFileReader, ReportsItsErrorsWithPlaceAndLeavesTheTargetAlone) {
    const std::string token39(39, 'z');
    struct error_case {
        std::string text;
        int status;
        std::string message;
    } cases[] = {
        {"1. e4 e9\n", 3, "\ng(2,1):  parse: e9\n"},
        {"1. e4 e5) 2. Nf3", 3, "\ng(1,11):  parse: )\n"},
        {"1. e4 e5 2. Ke3?! 1-0", 5,
         "\ng(1,19):  find: Ke3?!\n"
         "Nb1-a3    Nb1-c3    Qd1-e2    Qd1-f3    Qd1-g4    Qd1-h5    Ke1-e2    "
         "Bf1-e2    Bf1-d3    Bf1-c4    Bf1-b5    Bf1-a6    Ng1-e2    Ng1-f3    "
         "Ng1-h3     a2-a3     a2-a4     b2-b3     b2-b4     c2-c3     c2-c4     "
         "d2-d3     d2-d4     f2-f3     f2-f4     g2-g3     g2-g4     h2-h3     "
         "h2-h4    \n"},
        {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4", 4, "\ng(1,34):  fen: 8/8/8/8/8/8/8/8 w - - 0 1\n"},
        {"[FEN \"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1\"]", 4, "\ng(1,40):  fen: 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1\n"},
        {"1. e4 [FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]", 4, "\ng(1,44):  fen: 4k3/8/8/8/8/8/8/4K3 w - - 0 1\n"},
        {"e4 e" + std::string(1, '\0') + "5", 3, "\ng(1,7):  parse: e\n"},
        {"\xFF\xFE\x01\x80 e4", 3, "\ng(1,6):  parse: \xFF\xFE\x01\x80\n"},
        {"1. " + token39 + "x", 2, "\ng(1,44):  length: " + token39 + "\n"},
        {"1. e4 e5 1-0 " + token39 + "x", 2, "\ng(1,54):  length: " + token39 + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_text(c.text, false), c.status);
        EXPECT_EQ(output, "-- g --\n" + c.message);
        expect_untouched();
    }
}

TEST_F(GameFileReader, ATokenOf39CharactersIsRead) {
    // Whatever stands before the piece letter is not looked at.
    EXPECT_EQ(read_text(std::string(36, 'z') + "Nf3 *", false), 0);
    EXPECT_EQ(delivered(), "Nf3");
}

TEST_F(GameFileReader, AMoveThatFitsNoneOrTwoListsTheLegalMoves) {
    struct find_case {
        std::string text;
        std::vector<std::string> moves_before;
        std::string place;
        std::string token;
    } cases[] = {
        {"1. e4 e5 2. Ke3", {"e4", "e5"}, "g(1,16)", "Ke3"},
        {"1. d4 d5 2. Nf3 Nf6 3. Nd2 *", {"d4", "d5", "Nf3", "Nf6"}, "g(1,28)", "Nd2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The expected list: the legal moves after the moves before, as the printer shows them.
        c_stelling position{begin_stelling};
        c_keuze_lijst list(&position);
        for (const std::string& text : c.moves_before) {
            list.fill();
            for (const Move& m : list) {
                std::ostringstream form;
                print_short(form, m);
                if (form.str() == text) {
                    position.make_move(m);
                    break;
                }
            }
        }
        list.fill();
        std::ostringstream expected;
        expected << "-- g --\n\n" << c.place << ":  find: " << c.token;
        print_move_list(expected, list, 1);
        EXPECT_EQ(read_text(c.text, false), 5);
        EXPECT_EQ(output, expected.str());
        expect_untouched();
    }
}

TEST_F(GameFileReader, MissingOrUnreadableFilesFailToOpen) {
    s_game_file_counts counts;
    counts.games = 9;
    EXPECT_EQ(read("no such file", true, &counts), 1);
    EXPECT_EQ(output, " ? open: no such file\n");
    EXPECT_EQ(counts.games, 0u);
    expect_untouched();

    std::filesystem::create_directory("folder");
    EXPECT_EQ(read("folder"), 1);
    EXPECT_EQ(output, " ? open: folder\n");
    expect_untouched();
}

TEST_F(GameFileReader, TypedNamesLoseTheirLeadingBlanks) {
    write_file("par", "e4 1-0");
    EXPECT_EQ(read("  par", false), 0);
    EXPECT_EQ(output, "-- par --\n");
    EXPECT_EQ(read("", false), 0);
    EXPECT_EQ(delivered(), "e4");
}

// The moves past the record's 500 cannot be played on, so they are passed
// over unchecked (the illegal Ke5 included) until the game's result.
TEST_F(GameFileReader, DeliversOnlyTheFirst500HalfMoves) {
    std::string text;
    for (int i = 0; i < 150; ++i) text += "Nf3 Nf6 Ng1 Ng8 ";
    s_game_file_counts counts;
    EXPECT_EQ(read_text(text + "Ke5 1/2-1/2", false, &counts), 0);
    EXPECT_EQ(record.count, 500);
    EXPECT_EQ(counts.moves_played, 500u);
    EXPECT_EQ(result, result_draw);
    EXPECT_EQ(record.moves[499].to, sq_g8);
}

TEST_F(GameFileReader, CountsGeneratedMovesPerLookup) {
    s_game_file_counts counts;
    EXPECT_EQ(read_text("1. e4 e5 2. Qh5 * 1. d4 1-0 1. Nf3", false, &counts), 0);
    EXPECT_EQ(counts.games, 2u);
    EXPECT_EQ(counts.moves_played, 5u);
    EXPECT_EQ(counts.moves_generated, 20u + 20u + 29u + 20u + 20u);
    EXPECT_EQ(counts.max_moves, 29u);
}

TEST_F(GameFileReader, CountsStopAtTheError) {
    s_game_file_counts counts;
    EXPECT_EQ(read_text("1. e4 e5 1-0 1. e5", false, &counts), 5);
    EXPECT_EQ(counts.games, 1u);
    EXPECT_EQ(counts.moves_played, 2u);
    EXPECT_EQ(counts.moves_generated, 60u);
}

TEST_F(GameFileReader, SaysNothingUnderTheXboardProtocol) {
    test_output.stream = nullptr;
    EXPECT_EQ(read_text("1. e4 e5 1-0"), 0);
    EXPECT_EQ(read_text("1. e4 e9"), 3);
    EXPECT_EQ(read("missing"), 1);
    EXPECT_EQ(output, "");
}

TEST_F(GameFileReader, KeepsTheConsoleAlignment) {
    c_captured_output capture;
    EXPECT_EQ(read_text("e4 *"), 0);
    std::cout << std::setw(3) << 7;
    EXPECT_EQ(capture.str(), "  7");
}

}  // namespace

namespace {

// What other programs write around the moves: each text delivers the moves given.
TEST_F(GameFileReader, PassesOverWhatPgnAddsToTheMoves) {
    const struct pgn_case {
        const char* what;
        std::string text;
        const char* moves;
    } cases[] = {
        {"suffixes", "1. e4! e5?! 2. Nf3!! Nc6?? 3. Bb5!? a6? ?! 1-0", "e4 e5 Nf3 Nc6 Bb5 a6"},
        {"NAGs", "1. e4 $1 e5 $146 2. Nf3$2 1-0", "e4 e5 Nf3"},
        {"nested variations", "1. e4 (1. d4 d5 (1... Nf6 2. c4 (2. Nf3 {a ) here} g6)) 2. c4) 1... e5 1-0", "e4 e5"},
        {"a variation's ; comment", "1. e4 (1. d4 ; a ) here\n d5) e5 1-0", "e4 e5"},
        {"; comments", "1. e4 ; 1. d4 is as good\n1... e5 ;\n2. Nf3 1-0", "e4 e5 Nf3"},
        {"% lines", "% 1. d4\n1. e4 e5\n%\n2. Nf3 1-0", "e4 e5 Nf3"},
        {"no blanks", "1.e4{c}e5(1...c5)2.Nf3$1 1-0", "e4 e5 Nf3"},
        {"a ] in a tag's value", "[Event \"a ] b\"]\n[Site \"a \\\" ] b\"]\n1. e4 1-0", "e4"},
        {"clock comments", "1. e4 {[%clk 0:03:00]} 1... e5 {[%clk 0:02:59.1]} 1-0", "e4 e5"},
    };
    for (const pgn_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(read_text(c.text, false), game_file_read) << output;
        EXPECT_EQ(delivered(), c.moves);
        EXPECT_EQ(result, result_white_won);
    }
}

// A file as chess websites and databases export them: tags, clock comments,
// suffixes, NAGs, nested variations, ';' comments, a '%' line, a game from a
// FEN position and an unfinished last game.
TEST_F(GameFileReader, ReadsRealWorldPgn) {
    s_game_file_counts counts;
    ASSERT_EQ(read(TEST_DATA_DIR "/real_world.pgn", true, &counts), game_file_read) << output;
    EXPECT_EQ(counts.games, 2u);
    EXPECT_EQ(counts.moves_played, 39u + 5u + 5u);
    EXPECT_EQ(delivered(), "d4 d5 c4 e6 Nc3");
    EXPECT_EQ(result, result_none);
    EXPECT_NE(output.find(">   20. Qf7#      \n> 1-0\n"), std::string::npos) << output;
}

// SetUp "1" with FEN starts the game from that position; a FEN without SetUp
// does too, and SetUp "0" keeps the start position.
TEST_F(GameFileReader, StartsFromTheFenPosition) {
    const std::string fen = "4k3/8/8/8/8/8/8/4K2R w K - 0 1";
    ASSERT_EQ(read_text("[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n1. O-O Kd7 2. Rd1+ *", false), game_file_read) << output;
    EXPECT_EQ(delivered(), "O-O Kd7 Rd1+");
    EXPECT_EQ(state_difference(record, state_from_fen(fen)), "");

    ASSERT_EQ(read_text("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12\"]\n12... Kd7 13. e4 1/2-1/2", false), game_file_read);
    EXPECT_EQ(delivered(), "Kd7 e4");
    EXPECT_EQ(record.side, black);
    EXPECT_EQ(result, result_draw);

    ASSERT_EQ(read_text("[SetUp \"0\"]\n[FEN \"" + fen + "\"]\n1. e4 *", false), game_file_read);
    EXPECT_EQ(delivered(), "e4");
    EXPECT_FALSE(record.set_up());

    // A set-up game without moves is a game too; the next game starts afresh.
    ASSERT_EQ(read_text("[FEN \"" + fen + "\"]\n", false), game_file_read);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(state_difference(record, state_from_fen(fen)), "");
    ASSERT_EQ(read_text("[FEN \"" + fen + "\"] 1. Rh8+ 1-0 1. e4 *", false), game_file_read);
    EXPECT_EQ(delivered(), "e4");
    EXPECT_FALSE(record.set_up());
}

}  // namespace

namespace {

// Three games, the second without a Black tag, the third unfinished.
const char three_games[] =
    "[Event \"Club\"]\n[White \"Alpha\"]\n[Black \"Beta\"]\n1. e4 e5 1-0\n\n"
    "[White \"Gamma \\\"G\\\" Smith\"]\n[Result \"0-1\"]\n1. d4 d5 2. c4 0-1\n\n"
    "[White \"Delta\"]\n[Black \"Epsilon\"]\n1. c4\n";

class ChosenGame : public GameFileReader {
protected:
    int read_chosen(const std::string& text, int number) {
        write_file("g", text);
        mark_untouched(record);
        result = -7;
        tags.set("Left", "over");
        s_game_choice choice;
        choice.number = number;
        choice.tags = &tags;
        c_captured_output capture;
        const int status = read_game_file(record, result, "g", true, nullptr, test_output.console_or_silent(), choice);
        output = capture.str();
        return status;
    }
    std::string tag(const char* name) const {
        const std::string* value = tags.find(name);
        return value ? *value : "-";
    }

    c_game_tags tags;
};

// The N-th game of a file, its result and its own tags; 0 the last.
TEST_F(ChosenGame, DeliversTheGameAskedForWithItsTags) {
    struct choice_case {
        int number;
        const char* moves;
        int result;
        const char* white;
        const char* black;
    } cases[] = {
        {1, "e4 e5", result_white_won, "Alpha", "Beta"},
        {2, "d4 d5 c4", result_black_won, "Gamma \"G\" Smith", "-"},
        {3, "c4", result_none, "Delta", "Epsilon"},
        {s_game_choice::last, "c4", result_none, "Delta", "Epsilon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_EQ(read_chosen(three_games, c.number), game_file_read) << output;
        EXPECT_EQ(delivered(), c.moves);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(tag("White"), c.white);
        EXPECT_EQ(tag("Black"), c.black);
        EXPECT_EQ(tag("Left"), "-");
    }
    EXPECT_EQ(tag("Event"), "-");  // the first game's tags stay with it
}

// Reading stops after the chosen game: what follows is neither shown nor checked.
TEST_F(ChosenGame, StopsAfterTheChosenGame) {
    ASSERT_EQ(read_chosen("1. e4 1-0\n1. Ke2 0-1\n", 1), game_file_read);
    EXPECT_EQ(delivered(), "e4");
    EXPECT_EQ(output, "-- g --\n\n>    1. e4        \n> 1-0\n\n");
    EXPECT_EQ(read_chosen("1. Ke2 1-0\n1. e4 0-1\n", 2), game_file_no_single_move);
    expect_untouched();
}

TEST_F(ChosenGame, AFileWithFewerGamesSaysSo) {
    EXPECT_EQ(read_chosen(three_games, 4), game_file_no_game);
    EXPECT_EQ(output.substr(output.rfind("-- EOF --")), "-- EOF --\n\ng(13,1):  no game 4\n");
    expect_untouched();
    EXPECT_EQ(tag("Left"), "over");
    EXPECT_EQ(read_chosen("1. e4 1-0\n[White \"only tags\"]\n", 2), game_file_no_game);
}

// Tag sections without a quoted value are shown but not kept; a second tag of
// a name replaces the first, and a game keeps at most 64.
TEST_F(ChosenGame, KeepsOnlyWellFormedTags) {
    std::string text = "[Open tag\n[Site]\n[\"x\"]\n[Round \"1\"]\n[Round \"2\"]\n";
    for (int i = 0; i < 70; ++i) text += "[T" + std::to_string(i) + " \"v\"]\n";
    ASSERT_EQ(read_chosen(text + "e4 *", 1), game_file_read);
    EXPECT_EQ(tag("Round"), "2");
    EXPECT_EQ(tag("Site"), "-");
    EXPECT_EQ(tags.all().size(), c_game_tags::max_tags);
    EXPECT_EQ(tags.all().front().name, "Round");
}

}  // namespace
