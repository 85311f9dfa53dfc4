#include "driver/console/move_completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/console/console_help.h"
#include "driver/console/unicode_board.h"
#include "notation/parse.h"
#include "notation/print.h"
#include "support/positions.h"

namespace {

struct s_legal {
    c_stelling position;
    c_keuze_lijst list{&position};

    explicit s_legal(const char* fen) : position(position_from_fen(fen)) { list.fill(); }
    std::vector<std::string> complete(const char* typed) const {
        return console_completions(list.moves, list.count, typed);
    }
};

const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const castling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
const char* const knights_b1_f3 = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
const char* const promotion = "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1";
const char* const after_e4_e5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";

using texts = std::vector<std::string>;

TEST(MoveCompletion, OffersTheFormBeingTyped) {
    const struct {
        const char* fen;
        const char* typed;
        texts expected;
    } cases[] = {
        {start, "N", {"Na3", "Nc3", "Nf3", "Nh3"}},
        {start, "Nf", {"Nf3"}},
        {start, "P", {"Pa3", "Pc3", "Pf3", "Ph3"}},  // Dutch: P is the knight
        {start, "Ng", {"Ng1-f3", "Ng1-h3"}},         // no short form begins so: the long one
        {start, "g1", {"g1f3", "g1h3"}},
        {start, "e2", {"e2-e3", "e2e3", "e2-e4", "e2e4"}},
        {start, "e2-", {"e2-e3", "e2-e4"}},
        {start, "h", {"h3", "h4", "help", "hint"}},
        {start, "q", {"quit"}},
        {start, "ex", {"exit"}},
        {start, "K", {}},
        {start, "x", {}},
        {castling, "O", {"O-O", "O-O-O"}},
        {castling, "0", {"0-0", "0-0-0"}},
        {castling, "Kg", {}},  // the king's short form is castling: "Kg1" is not offered
        {knights_b1_f3, "Nb", {"Nbd2"}},
        {knights_b1_f3, "Nd", {"Nd4"}},  // Nd2 is ambiguous without its file: never offered bare
        {promotion, "e8", {"e8=N", "e8=B", "e8=R+", "e8=Q+"}},
        {promotion, "ex", {"exd8=N", "exd8=B", "exd8=R+", "exd8=Q+", "exit"}},
        // coordinates with the upper-case letter: e7e8b would not be read
        {promotion,
         "e7",
         {"e7-e8N", "e7e8N", "e7-e8B", "e7e8B", "e7-e8R+", "e7e8R", "e7-e8Q+", "e7e8Q", "e7xd8N", "e7d8N", "e7xd8B",
          "e7d8B", "e7xd8R+", "e7d8R", "e7xd8Q+", "e7d8Q"}},
        {after_e4_e5, "L", {"La6", "Lb5", "Lc4", "Ld3", "Le2"}},
        {after_e4_e5, "D", {"De2", "Df3", "Dg4", "Dh5"}},
    };
    for (const auto& c : cases) {
        texts got = s_legal(c.fen).complete(c.typed);
        texts expected = c.expected;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << c.fen << " / " << c.typed;
    }
}

TEST(MoveCompletion, NothingTypedOffersEveryMoveOnceAndNoWord) {
    const texts all = s_legal(start).complete("");
    EXPECT_EQ(all.size(), 20u);
    for (const char* word : console_words) EXPECT_EQ(std::count(all.begin(), all.end(), word), 0) << word;
}

// Whatever is offered, the console reads back as the one move it stands for.
TEST(MoveCompletion, EveryOfferedMoveIsReadAsExactlyThatMove) {
    for (const char* fen : {start, castling, knights_b1_f3, promotion, after_e4_e5}) {
        const s_legal legal(fen);
        for (const char* typed : {"",  "N", "P", "K", "L", "D", "T", "R",  "B",  "Q",  "O",  "0",  "a",
                                  "b", "c", "d", "e", "f", "g", "h", "e1", "e2", "e7", "b1", "f3", "h1"}) {
            for (const std::string& text : legal.complete(typed)) {
                if (std::find(std::begin(console_words), std::end(console_words), text) != std::end(console_words))
                    continue;
                ParseBuffer buffer;
                set_parse_text(buffer, text.c_str());
                ParsedMove parsed{};
                int index = -1;
                ASSERT_EQ(parse_move(buffer, parsed), 0) << fen << " / " << text;
                EXPECT_TRUE(match_move(legal.list.moves, legal.list.count, parsed, index)) << fen << " / " << text;
            }
        }
    }
}

TEST(UnicodeBoard, ColourOnlyWhereTheTerminalAndTheUserAllowIt) {
    EXPECT_TRUE(colour_allowed(nullptr, "xterm-256color"));
    EXPECT_TRUE(colour_allowed("", "xterm"));  // an empty NO_COLOR does not count
    EXPECT_FALSE(colour_allowed("1", "xterm"));
    EXPECT_FALSE(colour_allowed(nullptr, "dumb"));
    EXPECT_FALSE(colour_allowed(nullptr, nullptr));
    EXPECT_FALSE(colour_allowed(nullptr, ""));
}

// The same frame and labels as the text picture, the symbols in the pieces' places.
TEST(UnicodeBoard, SameFrameAsTheTextBoard) {
    const c_stelling position = position_from_fen(start);
    std::ostringstream plain, symbols, coloured;
    print_board(plain, position, false);
    print_unicode_board(symbols, position, false);
    print_unicode_board(coloured, position, true);
    const char* const from[] = {"r", "n", "b", "q", "k", "v", "^", "R", "N", "B", "Q", "K"};
    const char* const to[] = {"♜", "♞", "♝", "♛", "♚", "♟", "♙", "♖", "♘", "♗", "♕", "♔"};
    std::istringstream lines(plain.str());
    std::string mapped, line;
    while (std::getline(lines, line)) {
        const bool rank_line = !line.empty() && line[0] >= '1' && line[0] <= '8';
        for (char c : line) {
            const auto* at = std::find_if(std::begin(from), std::end(from), [c](const char* f) { return f[0] == c; });
            mapped += !rank_line || at == std::end(from) ? std::string(1, c) : std::string(to[at - std::begin(from)]);
        }
        mapped += '\n';
    }
    EXPECT_EQ(symbols.str(), mapped);
    EXPECT_NE(coloured.str().find("8 |\033[30;47m ♜ \033[0m|\033[30;42m ♞ \033[0m|"), std::string::npos)
        << coloured.str();
    EXPECT_EQ(coloured.str().find(':'), std::string::npos);
}

}  // namespace
