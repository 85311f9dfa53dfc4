#include "strong/zobrist.h"

#include <gtest/gtest.h>

#include "files/random_game.h"
#include "strong/strong_position.h"
#include "support/positions.h"

namespace {

void play(c_strong_position& pos, std::initializer_list<const char*> moves) {
    for (const char* text : moves) pos.make(legal_move(pos.board, text));
}

// Random legal games from each start: after every move the incremental key
// equals a recount, and taking every move back gives every earlier key again.
void check_keys_over_random_games(std::initializer_list<const char*> starts, unsigned seed) {
    c_random_moves random(seed);
    for (const char* fen : starts) {
        for (int game = 0; game < 25; ++game) {
            c_strong_position pos;
            pos.set(game_from_fen(fen));
            u64 keys[200];
            int played = 0;
            for (; played < 200; ++played) {
                keys[played] = pos.key;
                c_keuze_lijst list(&pos.board);
                list.fill();
                if (list.count == 0) break;
                pos.make(list.moves[random.next() % list.count]);
                ASSERT_EQ(pos.key, full_zobrist_key(pos.board)) << fen << " game " << game << " ply " << played;
            }
            while (played-- > 0) {
                pos.unmake();
                ASSERT_EQ(pos.key, keys[played]);
                ASSERT_EQ(pos.key, full_zobrist_key(pos.board));
            }
        }
    }
}

}  // namespace

// Positions rich in castling, en passant and promotions.
TEST(StrongZobrist, IncrementalKeyEqualsRecountOverRandomGames) {
    check_keys_over_random_games({"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                  "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                                  "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
                                 20261217);
}

// Chess960 castling: the king on b or g, a rook beside it, a king that stays.
TEST(StrongZobrist, IncrementalKeyEqualsRecountInChess960) {
    check_keys_over_random_games(
        {"rkr5/pppppppp/8/8/8/8/PPPPPPPP/RKR5 w KQkq - 0 1", "r5kr/pppppppp/8/8/8/8/PPPPPPPP/R5KR w KQkq - 0 1",
         "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", "1r4kr/8/8/8/8/8/8/1R4KR w KQkq - 0 1"},
        960);
}

namespace {

TEST(StrongZobrist, KeysFollowThePositionNotThePath) {
    c_strong_position a, b;
    play(a, {"g1f3", "g8f6", "b1c3", "b8c6"});
    play(b, {"b1c3", "b8c6", "g1f3", "g8f6"});
    EXPECT_EQ(a.key, b.key);

    // The same placement with different rights, en-passant square or side differs.
    c_strong_position moved_king, start;
    play(moved_king, {"e2e3", "e7e6", "e1e2", "e8e7", "e2e1", "e7e8"});
    play(start, {"e2e3", "e7e6"});
    EXPECT_NE(moved_king.key, start.key);
    const u64 with_en_passant =
        full_zobrist_key(state_from_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
    const u64 without = full_zobrist_key(state_from_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"));
    const u64 white_to_move =
        full_zobrist_key(state_from_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1"));
    const u64 no_castling =
        full_zobrist_key(state_from_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b Kkq - 0 1"));
    EXPECT_NE(with_en_passant, without);
    EXPECT_NE(white_to_move, without);
    EXPECT_NE(no_castling, without);
}

TEST(StrongZobrist, RepetitionsAndTheFiftyMoveCount) {
    c_strong_position pos;
    play(pos, {"g1f3", "g8f6", "f3g1"});
    EXPECT_FALSE(pos.repeated());
    play(pos, {"f6g8"});
    EXPECT_TRUE(pos.repeated());
    EXPECT_EQ(pos.reversible_count(), 4);
    play(pos, {"e2e4"});
    EXPECT_EQ(pos.reversible_count(), 0);
    EXPECT_FALSE(pos.repeated());
    pos.unmake();
    EXPECT_TRUE(pos.repeated());
    EXPECT_EQ(pos.reversible_count(), 4);
    // A null move is never part of a repetition.
    pos.make_null();
    EXPECT_EQ(pos.key, full_zobrist_key(pos.board));
    EXPECT_FALSE(pos.repeated());
    pos.unmake_null();
    EXPECT_EQ(pos.key, full_zobrist_key(pos.board));
}

}  // namespace
