#include "files/tuning_positions.h"

#include <gtest/gtest.h>

#include <string>

#include "files/random_game.h"
#include "support/positions.h"

namespace {

// Whether the position before the move is kept.
bool kept(const std::string& fen, const char* move, int ply, bool mate_seen = false) {
    c_stelling pos = position_from_fen(fen);
    c_tuning_game game;
    game.position_played(pos, legal_move(pos, move), ply, mate_seen);
    return game.count() == 1;
}

TEST(TuningPositions, KeepsOnlyQuietPositionsPastTheOpening) {
    const std::string quiet = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    EXPECT_TRUE(kept(quiet, "f1c4", tuning_skipped_plies));
    EXPECT_FALSE(kept(quiet, "f1c4", tuning_skipped_plies - 1)) << "still the opening";
    EXPECT_FALSE(kept(quiet, "f1c4", 40, true)) << "after a mate score";
    EXPECT_FALSE(kept(quiet, "f3e5", 40)) << "a capture";
    EXPECT_FALSE(kept("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 40)) << "en passant";
    EXPECT_FALSE(kept("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8", 40)) << "a promotion";
    EXPECT_FALSE(kept("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", "e1f1", 40)) << "in check";
}

TEST(TuningPositions, LinesReadBackToTheSamePositionWithTheResult) {
    c_random_moves random(515);
    int lines = 0;
    for (int g = 0; g < 10; ++g) {
        c_notatie record;
        play_random_game(record, random, 120);
        c_stelling pos(begin_stelling);
        for (int i = 0; i < record.count; ++i) {
            c_tuning_game game;
            game.position_played(pos, record.moves[i], tuning_skipped_plies, false);
            if (game.count() == 1) {
                const std::string line = game.lines(0.5);
                ASSERT_EQ(line.substr(line.size() - 5), ";0.5\n");
                const std::string fen = line.substr(0, line.size() - 5);
                const c_basis_stelling back = state_from_fen(fen);
                for (int s = 0; s < square_count; ++s) ASSERT_EQ(back.board[s], pos.board[s]) << fen;
                EXPECT_EQ(back.side, pos.side) << fen;
                EXPECT_EQ(back.en_passant, pos.en_passant) << fen;
                EXPECT_EQ(fen_text(back), fen);
                ++lines;
            }
            pos.make_move(record.moves[i]);
        }
    }
    EXPECT_GT(lines, 100);
    c_tuning_game one;
    one.position_played(c_stelling(begin_stelling), legal_move(c_stelling(begin_stelling), "e2e4"), 99, false);
    EXPECT_EQ(one.lines(1), fen_text(begin_stelling) + ";1.0\n");
    EXPECT_EQ(one.lines(0), fen_text(begin_stelling) + ";0.0\n");
}

}  // namespace
