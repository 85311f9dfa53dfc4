#include "files/annotated_pgn.h"

#include <sstream>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "files/game_file.h"

namespace {

class AnnotatedPgn : public c_file_test {
protected:
    static std::vector<s_read_game> read_back(const std::string& name, int expected_status = game_file_read) {
        std::vector<s_read_game> games;
        std::ostringstream messages;
        EXPECT_EQ(read_every_game(name.c_str(), games, messages), expected_status) << messages.str();
        return games;
    }
};

// Annotations of every kind (glyphs, comments with braces and commands,
// variations of either side, a comment before and after the moves) are
// passed over by a reader, which finds the very moves written.
TEST_F(AnnotatedPgn, ReadsBackAsTheSameMoves) {
    c_notatie game;
    append_moves(game, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "f3g5", "d7d5"});
    s_annotated_game annotated;
    annotated.record = &game;
    annotated.result_code = result_none;
    annotated.comment = "A summary {with braces} that is long enough to be broken over more than one line of text";
    annotated.moves.resize(4);
    annotated.moves[1].nag = 6;
    annotated.moves[1].comment = "[%eval 0.35] Inaccuracy.";
    c_notatie instead;
    append_moves(instead, {"e2e4", "c7c5", "g1f3"});
    annotated.moves[1].instead = {instead.moves[1], instead.moves[2]};
    annotated.moves[1].instead_comment = "[%eval -0.10]";
    annotated.moves[2].nag = 4;
    annotated.moves[2].instead = {game.moves[3]};  // not legal there: the variation is left out
    annotated.end_comment = "The end.";
    std::ostringstream text;
    write_annotated_pgn(text, annotated);
    const std::string pgn = text.str();
    std::string one_line = pgn;
    for (char& c : one_line)
        if (c == '\n') c = ' ';
    EXPECT_NE(one_line.find("1. e4 e5 $6 {[%eval 0.35] Inaccuracy.} (1... c5 {[%eval -0.10]} 2. Nf3) 2. Nf3 $4 Nc6"),
              std::string::npos)
        << pgn;
    for (std::size_t start = 0, end; (end = pgn.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << pgn.substr(start, end - start);
    write_file("annotated.pgn", pgn + pgn);
    const std::vector<s_read_game> games = read_back("annotated.pgn");
    ASSERT_EQ(games.size(), 2u);
    for (const s_read_game& read : games) {
        ASSERT_EQ(read.record.count, game.count);
        for (int i = 0; i < game.count; ++i) EXPECT_EQ(read.record.moves[i].to, game.moves[i].to) << i;
        EXPECT_FALSE(read.cut);
    }
}

// A move that is not legal ends its game there and the file goes on; a text
// that is no move at all ends the reading and names its place.
TEST_F(AnnotatedPgn, EveryGameOfAFileIsRead) {
    write_file("games.pgn", "[White \"a\"]\n\n1. e4 e5 2. Ke3 Nc6 1-0\n\n[White \"b\"]\n\n1. d4 d5 *\n");
    const std::vector<s_read_game> games = read_back("games.pgn");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_TRUE(games[0].cut);
    EXPECT_EQ(games[0].record.count, 2);
    EXPECT_EQ(games[0].refused_move, "Ke3");
    EXPECT_EQ(games[0].line, 3u);
    EXPECT_EQ(games[0].result_code, result_white_won);
    EXPECT_FALSE(games[1].cut);
    EXPECT_EQ(games[1].record.count, 2);
    EXPECT_EQ(*games[1].tags.find("White"), "b");

    write_file("bad.pgn", "1. e4 e5\n2. Xq9 *\n");
    std::vector<s_read_game> none;
    std::ostringstream messages;
    EXPECT_EQ(read_every_game("bad.pgn", none, messages), game_file_not_a_move);
    EXPECT_TRUE(none.empty());
    EXPECT_NE(messages.str().find("bad.pgn(2,"), std::string::npos) << messages.str();
}

}  // namespace
