#include "control/draw_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/positions.h"

namespace {

TEST(InsufficientMaterial, OnlyKingsMinorPieceOrBishopsOfOneColour) {
    const struct {
        const char* fen;
        bool insufficient;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},       // kings alone
        {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", true},     // one knight
        {"4k3/8/8/8/8/8/8/2b1K3 w - - 0 1", true},     // one bishop
        {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false},  // c8 light, c1 dark
        {"3bk3/8/8/8/8/8/8/2B1K3 w - - 0 1", true},    // d8 and c1: both dark
        {"4k3/8/8/8/8/4B3/8/2B1K3 w - - 0 1", true},   // two white bishops on dark squares
        {"4k3/8/8/8/8/3B4/8/2B1K3 w - - 0 1", false},
        {"1n2k3/8/8/8/8/8/8/1N2K3 w - - 0 1", false},  // knight against knight can mate
        {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1", false},
        {"1n2k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false},
        {"3qk3/8/8/8/8/8/8/4K3 w - - 0 1", false},
    };
    for (const auto& c : cases) {
        c_basis_stelling state = state_from_fen(c.fen);
        EXPECT_EQ(mate_impossible(state), c.insufficient) << c.fen;
    }
}

class DrawRules : public testing::Test {
protected:
    c_partij game;

    void start(const char* fen) { game.set_position(state_from_fen(fen)); }
    void play(const std::vector<std::string>& moves) {
        for (const std::string& text : moves) ASSERT_TRUE(game.append_move(legal_move(game.position, text))) << text;
    }
    void play_times(int times, const std::vector<std::string>& moves) {
        for (int i = 0; i < times; ++i) play(moves);
    }
};

TEST_F(DrawRules, KnightsOutAndBackRepeatTheStartThreeTimes) {
    const std::vector<std::string> cycle = {"g1f3", "g8f6", "f3g1", "f6g8"};
    EXPECT_EQ(repetition_count(game), 1);
    play(cycle);
    EXPECT_EQ(repetition_count(game), 2);
    play({"g1f3", "g8f6", "f3g1"});
    EXPECT_EQ(draw_by_rule(game, 0), e_draw_rule::none);
    play({"f6g8"});
    EXPECT_EQ(repetition_count(game), 3);
    EXPECT_EQ(draw_by_rule(game, 0), e_draw_rule::repetition);
}

TEST_F(DrawRules, SamePlacementWithTheOtherSideToMoveIsAnotherPosition) {
    start("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    play({"e1d1", "e8d8", "d1d2", "d8e8", "d2e1"});  // the white king's triangle
    EXPECT_EQ(repetition_count(game), 1);
    play({"e8d8", "e1d1", "d8e8", "d1e1"});
    EXPECT_EQ(repetition_count(game), 2);
}

TEST_F(DrawRules, LostCastlingRightMakesAnotherPosition) {
    start("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    const std::vector<std::string> cycle = {"h1h2", "e8d8", "h2h1", "d8e8"};
    play(cycle);
    EXPECT_EQ(repetition_count(game), 1);
    play_times(2, cycle);
    EXPECT_EQ(repetition_count(game), 3);
}

TEST_F(DrawRules, EnPassantCountsOnlyWhenTheCaptureIsLegal) {
    const std::vector<std::string> cycle = {"e8f8", "e1f1", "f8e8", "f1e1"};
    // Black's pawn on d4 may take e3 after e2-e4: that first position is another one.
    start("4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1");
    play({"e2e4"});
    play_times(2, cycle);
    EXPECT_EQ(repetition_count(game), 2);
    // Pinned to its king by the rook, the pawn may not take: the positions are the same.
    start("8/8/8/8/R2p3k/8/4P3/4K3 w - - 0 1");
    play({"e2e4"});
    play_times(2, {"h4h5", "e1f1", "h5h4", "f1e1"});
    EXPECT_EQ(repetition_count(game), 3);
}

TEST_F(DrawRules, CaptureOrPawnMoveStartsTheCountAgain) {
    start("4k3/8/8/8/8/8/p7/R3K3 w - - 90 50");
    EXPECT_EQ(half_moves_since_progress(game, 90), 90);
    play({"e1e2", "e8e7"});
    EXPECT_EQ(half_moves_since_progress(game, 90), 92);
    play({"a1a2"});  // takes the pawn
    EXPECT_EQ(half_moves_since_progress(game, 90), 0);
    play({"e7e6"});
    EXPECT_EQ(half_moves_since_progress(game, 90), 1);
}

TEST_F(DrawRules, FiftyMovesOnTheHundredthHalfMove) {
    start("4k3/8/8/8/8/8/8/R3K3 w - - 98 80");
    play({"a1a2"});
    EXPECT_EQ(draw_by_rule(game, 98), e_draw_rule::none);
    play({"e8e7"});
    EXPECT_EQ(draw_by_rule(game, 98), e_draw_rule::fifty_moves);
}

}  // namespace
