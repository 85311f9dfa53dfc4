#include "game/game_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/game_helpers.h"

namespace {

Move marker_move(u8 n) {
    Move m;
    m.from = n;
    m.to = static_cast<u8>(n + 1);
    return m;
}

TEST(Notatie, PutMoveAppendsReplacesOrRefuses) {
    struct put_case {
        int index;
        bool stored;
        u16 count_after;
    };
    const put_case cases[] = {
        {3, true, 4},    // at the end: appended
        {1, true, 2},    // before the end: replaced, later moves dropped
        {0, true, 1},
        {4, false, 3},   // beyond the end
        {-1, false, 3},
        {500, false, 3},
    };
    for (const put_case& c : cases) {
        c_notatie record;
        for (u8 i = 0; i < 3; ++i) ASSERT_TRUE(record.put_move(i, marker_move(i)));
        EXPECT_EQ(record.put_move(c.index, marker_move(40)), c.stored) << c.index;
        EXPECT_EQ(record.count, c.count_after) << c.index;
        Move m;
        if (c.stored) {
            EXPECT_TRUE(record.get_move(c.index, m) && m == marker_move(40)) << c.index;
        }
        EXPECT_FALSE(record.get_move(record.count, m));
    }
}

TEST(Notatie, PutMoveRefusesTheFiveHundredAndFirst) {
    c_notatie record;
    for (int i = 0; i < c_notatie::max_moves; ++i) ASSERT_TRUE(record.put_move(i, marker_move(1)));
    EXPECT_FALSE(record.put_move(c_notatie::max_moves, marker_move(2)));
    EXPECT_EQ(record.count, c_notatie::max_moves);
    EXPECT_TRUE(record.put_move(c_notatie::max_moves - 1, marker_move(2)));
}

TEST(Notatie, TruncateOnlyShortens) {
    c_notatie record;
    for (u8 i = 0; i < 3; ++i) record.put_move(i, marker_move(i));
    EXPECT_FALSE(record.truncate(3));
    EXPECT_FALSE(record.truncate(-1));
    EXPECT_TRUE(record.truncate(0));
    EXPECT_EQ(record.count, 0);
    EXPECT_FALSE(record.truncate(0));
}

// Plays the moves on the game, each found among the legal moves.
void play(c_partij& game, const std::vector<std::string>& moves) {
    for (const std::string& text : moves) ASSERT_TRUE(game.append_move(legal_move(game.position, text))) << text;
}

TEST(Partij, UndoAndRedoStopAtTheEnds) {
    c_partij game;
    Move m;
    EXPECT_FALSE(game.undo());
    EXPECT_FALSE(game.redo(m));
    play(game, {"e2e4", "e7e5"});
    EXPECT_TRUE(game.undo());
    EXPECT_TRUE(game.undo());
    EXPECT_FALSE(game.undo());
    EXPECT_TRUE(same_board_state(game.position, begin_stelling));
    EXPECT_EQ(game.count, 2);
    EXPECT_TRUE(game.redo(m));
    EXPECT_TRUE(game.redo(m));
    EXPECT_EQ(m.to, square_named("e5"));
    EXPECT_FALSE(game.redo(m));
    EXPECT_EQ(game.cursor, 2);
}

// Undo all and redo all return exactly to the positions seen while playing, hash key included.
TEST(Partij, UndoRedoRoundTrip) {
    c_partij game;
    const std::vector<std::string> moves = {"e2e4", "d7d5", "e4d5", "g8f6", "f1b5", "c7c6", "d5c6", "d8a5",
                                            "c6b7", "a5b5", "b7a8", "e7e5", "g1f3", "f8c5", "b1c3", "e8g8"};
    std::vector<c_stelling> seen{game.position};
    for (const std::string& text : moves) {
        play(game, {text});
        seen.push_back(game.position);
    }
    for (int i = static_cast<int>(moves.size()) - 1; i >= 0; --i) {
        ASSERT_TRUE(game.undo());
        EXPECT_TRUE(same_board_state(game.position, seen[i])) << "after undo to " << i;
        EXPECT_EQ(game.position.hash_key, seen[i].hash_key) << i;
    }
    Move m;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(game.redo(m));
        EXPECT_TRUE(same_board_state(game.position, seen[i])) << "after redo to " << i;
    }
}

TEST(Partij, UndoRestoresTheEnPassantSquare) {
    c_partij game;
    play(game, {"e2e4", "g8f6"});
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.position.en_passant, square_named("e3"));
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.position.en_passant, no_square);
}

// A position set up with its own en-passant square gets it back when its first move is taken back.
TEST(Partij, UndoOfTheFirstMoveRestoresTheStartEnPassantSquare) {
    c_basis_stelling start = state_from_fen("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3");
    start.moved.insert(square_named("d5"));  // it has just moved; an en-passant capture says so
    c_partij game(start);
    ASSERT_EQ(game.position.en_passant, square_named("d6"));
    play(game, {"e5d6"});
    EXPECT_EQ(game.position.board[square_named("d5")], empty);
    ASSERT_TRUE(game.undo());
    EXPECT_TRUE(same_board_state(game.position, start));
    EXPECT_EQ(game.position.hash_key, c_stelling(start).hash_key);
}

TEST(Partij, LoadRecordReplaysEveryMove) {
    c_partij empty_game;
    empty_game.set_position(state_from_fen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"));
    c_partij game;
    play(game, {"e2e4"});
    game.load_record(empty_game);
    EXPECT_EQ(game.cursor, 0);
    EXPECT_EQ(game.count, 0);
    EXPECT_TRUE(same_board_state(game.position, empty_game.position));

    c_partij played;
    play(played, {"d2d4", "d7d5", "c2c4"});
    game.load_record(played);
    EXPECT_EQ(game.cursor, 3);
    EXPECT_TRUE(same_board_state(game.position, played.position));
    EXPECT_EQ(game.position.hash_key, played.position.hash_key);
}

TEST(Partij, NewMoveAfterUndoReplacesTheRest) {
    c_partij game;
    play(game, {"e2e4", "e7e5", "g1f3"});
    game.undo();
    game.undo();
    play(game, {"c7c5"});
    EXPECT_EQ(game.count, 2);
    EXPECT_EQ(game.cursor, 2);
    Move m;
    EXPECT_FALSE(game.redo(m));
}

// Knights out and back: 500 legal half-moves fill the record.
void fill_record(c_partij& game) {
    const std::vector<std::string> cycle = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int i = 0; i < c_notatie::max_moves; ++i) play(game, {cycle[i % cycle.size()]});
}

TEST(Partij, FullRecordRefusesAMoveAndStaysConsistent) {
    c_partij game;
    fill_record(game);
    ASSERT_EQ(game.cursor, c_notatie::max_moves);
    const c_stelling before = game.position;
    EXPECT_FALSE(game.append_move(legal_move(game.position, "g1f3")));
    EXPECT_EQ(game.cursor, c_notatie::max_moves);
    EXPECT_EQ(game.count, c_notatie::max_moves);
    EXPECT_TRUE(same_board_state(game.position, before));
    ASSERT_TRUE(game.undo());
    EXPECT_TRUE(game.append_move(legal_move(game.position, "b8c6")));
    EXPECT_EQ(game.count, c_notatie::max_moves);
}

}  // namespace
