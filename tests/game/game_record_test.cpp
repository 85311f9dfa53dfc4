#include "game/game_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "notation/print.h"
#include "support/positions.h"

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
        {3, true, 4},                   // at the end: appended
        {1, true, 2},                   // before the end: replaced, later moves dropped
        {0, true, 1},   {4, false, 3},  // beyond the end
        {-1, false, 3}, {500, false, 3},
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
    EXPECT_EQ(state_difference(game.position, begin_stelling), "");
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
    for (std::size_t i = moves.size(); i-- > 0;) {
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(state_difference(game.position, seen[i]), "") << "after undo to " << i;
        EXPECT_EQ(game.position.hash_key, seen[i].hash_key) << i;
    }
    Move m;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(game.redo(m));
        EXPECT_EQ(state_difference(game.position, seen[i]), "") << "after redo to " << i;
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
    EXPECT_EQ(state_difference(game.position, start), "");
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
    EXPECT_EQ(state_difference(game.position, empty_game.position), "");

    c_partij played;
    play(played, {"d2d4", "d7d5", "c2c4"});
    game.load_record(played);
    EXPECT_EQ(game.cursor, 3);
    EXPECT_EQ(state_difference(game.position, played.position), "");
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
    for (std::size_t i = 0; i < c_notatie::max_moves; ++i) play(game, {cycle[i % cycle.size()]});
}

TEST(Partij, FullRecordRefusesAMoveAndStaysConsistent) {
    c_partij game;
    fill_record(game);
    ASSERT_EQ(game.cursor, c_notatie::max_moves);
    const c_stelling before = game.position;
    EXPECT_FALSE(game.append_move(legal_move(game.position, "g1f3")));
    EXPECT_EQ(game.cursor, c_notatie::max_moves);
    EXPECT_EQ(game.count, c_notatie::max_moves);
    EXPECT_EQ(state_difference(game.position, before), "");
    ASSERT_TRUE(game.undo());
    EXPECT_TRUE(game.append_move(legal_move(game.position, "b8c6")));
    EXPECT_EQ(game.count, c_notatie::max_moves);
}

// The legal moves follow every change to the game.
TEST(Partij, LegalMovesFollowTheGame) {
    c_partij game;
    EXPECT_EQ(game.legal_moves.count, 20);
    play(game, {"e2e4"});
    EXPECT_EQ(game.legal_moves.count, 20);
    play(game, {"f7f6"});
    EXPECT_EQ(game.legal_moves.count, 30);
    game.undo();
    EXPECT_EQ(game.legal_moves.count, 20);
    Move m;
    game.redo(m);
    EXPECT_EQ(game.legal_moves.count, 30);
    game.set_position(state_from_fen("7k/8/8/8/8/8/8/K7 w - - 0 1"));
    EXPECT_EQ(game.legal_moves.count, 3);
    c_partij played;
    play(played, {"d2d4"});
    game.load_record(played);
    EXPECT_EQ(game.legal_moves.count, 20);
}

TEST(Partij, FindsTheOneMoveATextNames) {
    struct lookup_case {
        const char* fen;
        const char* text;
        e_move_lookup lookup;
        const char* move;  // coordinates of the move found
    };
    const lookup_case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Nf3", e_move_lookup::found, "g1f3"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e5", e_move_lookup::no_single_move, ""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "hello", e_move_lookup::not_a_move, ""},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", e_move_lookup::no_single_move, ""},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nbd2", e_move_lookup::found, "b1d2"},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a8", e_move_lookup::found, "a7a8q"},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a8=N", e_move_lookup::found, "a7a8n"},
    };
    for (const lookup_case& c : cases) {
        c_partij game(state_from_fen(c.fen));
        ParseBuffer buffer;
        set_parse_text(buffer, c.text);
        Move m;
        EXPECT_EQ(game.find_move(buffer, m), c.lookup) << c.text;
        if (c.lookup == e_move_lookup::found) {
            EXPECT_EQ(coordinate_text(m), c.move) << c.text;
        }
    }
}

// A move from elsewhere is played with the legal move's own flags and the
// notation marks of this position, whatever flags it came with.
TEST(Partij, PlaysOnlyLegalMovesWithTheirMarks) {
    c_partij game(state_from_fen("4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1"));
    Move wrong_flags = legal_move(game.position, "b1d2");
    wrong_flags.flags = static_cast<u8>(wrong_flags.flags ^ flag_check) | flag_show_rank;
    Move played = wrong_flags;
    EXPECT_EQ(game.play_legal(played), e_play_outcome::played);
    EXPECT_EQ(played.flags & (flag_check | flag_show_file | flag_show_rank), flag_show_file);
    EXPECT_EQ(game.moves[0].value(), played.value());
    EXPECT_EQ(game.cursor, 1);

    Move illegal = legal_move(game.position, "e8d8");
    illegal.to = square_named("a1");
    EXPECT_EQ(game.play_legal(illegal), e_play_outcome::not_legal);
    EXPECT_EQ(game.cursor, 1);
}

TEST(Partij, FullRecordRefusesALegalMove) {
    c_partij game;
    fill_record(game);
    Move m = legal_move(game.position, "g1f3");
    EXPECT_EQ(game.play_legal(m), e_play_outcome::record_full);
    EXPECT_EQ(game.cursor, c_notatie::max_moves);
    EXPECT_TRUE(game.record_full());
}

// A full record of knights going out and back, with a2a3 for white's move at
// index pawn_at (even), or none when it is -1.
void fill_with_pawn_move_at(c_partij& game, int pawn_at) {
    for (int i = 0; i < c_notatie::max_moves; ++i) {
        const bool white_to_move = i % 2 == 0;
        const Square knight_home = square_named(white_to_move ? "g1" : "g8");
        const bool at_home = type_of(game.position.board[knight_home]) == knight;
        const char* m = white_to_move ? (at_home ? "g1f3" : "f3g1") : (at_home ? "g8f6" : "f6g8");
        play(game, {i == pawn_at ? "a2a3" : m});
    }
}

// The record starts again after its first half; the position and the moves
// after the new start stay, and the half-moves without progress before the new
// start are counted from the last pawn move, or from the old start's count.
TEST(Partij, MakingRoomStartsTheRecordAtALaterPosition) {
    constexpr int dropped = c_notatie::max_moves - c_partij::kept_moves;
    const struct {
        int pawn_at;
        int half_moves_before;
        int expected;
    } cases[] = {
        {-1, 7, dropped + 7},     // no pawn move at all
        {100, 7, dropped - 101},  // the pawn move among the dropped moves
        {400, 7, dropped + 7},    // among the kept ones: the count before it is still exact
        {dropped - 2, 0, 1},      // the last but one dropped move
    };
    for (const auto& c : cases) {
        c_partij game;
        fill_with_pawn_move_at(game, c.pawn_at);
        const c_stelling before = game.position;
        std::vector<Move> kept(game.moves + dropped, game.moves + c_notatie::max_moves);
        EXPECT_EQ(game.make_room(c.half_moves_before), c.expected) << c.pawn_at;
        EXPECT_EQ(game.count, c_partij::kept_moves);
        EXPECT_EQ(game.cursor, c_partij::kept_moves);
        EXPECT_EQ(state_difference(game.position, before), "");
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), game.moves));
        // The new start with the kept moves gives the same position.
        c_partij replayed;
        replayed.load_record(game);
        EXPECT_EQ(state_difference(replayed.position, before), "") << c.pawn_at;
        EXPECT_EQ(game.set_up(), true);
        Move next = legal_move(game.position, "h2h3");
        EXPECT_EQ(game.play_legal(next), e_play_outcome::played);
    }
}

TEST(Partij, ResultWithoutMovesAndTheMarkedFinalMove) {
    struct end_case {
        const char* fen;
        const char* last;
        int result;
    };
    const end_case cases[] = {
        {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4", result_black_won},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", result_white_won},
        {"k7/8/1Q6/8/8/8/8/7K w - - 0 1", "b6c7", result_draw},
    };
    for (const end_case& c : cases) {
        c_partij game(state_from_fen(c.fen));
        play(game, {c.last});
        EXPECT_EQ(game.legal_moves.count, 0) << c.last;
        EXPECT_EQ(game.result_without_moves(), c.result) << c.last;
        game.mark_final_move();
        EXPECT_EQ(game.cursor, 1);
        EXPECT_TRUE(game.moves[0].flags & flag_no_reply) << c.last;
    }
}

}  // namespace
