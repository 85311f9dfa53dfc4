#include "control/game_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/fen.h"
#include "support/loaded_tables.h"
#include "support/positions.h"

namespace {

// One thread to a fixed depth: the same verdicts on every run.
constexpr int review_depth = 8;

s_game_review reviewed(const c_notatie& game) {
    s_analysis_budget budget;
    budget.depth = review_depth;
    budget.hash_mib = 16;
    c_position_analyst analyst(budget);
    EXPECT_TRUE(analyst.ready());
    return review_game(analyst, game, nullptr, nullptr);
}

const std::string start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct s_class_case {
    const char* name;
    std::string fen;
    std::vector<const char*> moves;
    int judged;  // the index of the move whose class is checked
    e_move_class expected;
};

class GameReview : public loaded_tables {};

// Small games whose answer a player knows.
TEST_F(GameReview, ClassesMovesWithAKnownAnswer) {
    const s_class_case cases[] = {
        {"the queen hung to a bishop", start_fen, {"e2e4", "d7d5", "d1g4"}, 2, e_move_class::blunder},
        {"the queen given for a pawn",
         start_fen,
         {"d2d4", "d7d5", "d1d3", "d8d6", "d3h7", "h8h7"},
         4,
         e_move_class::blunder},
        {"the only move, taking the queen back",
         start_fen,
         {"d2d4", "d7d5", "d1d3", "d8d6", "d3h7", "h8h7"},
         5,
         e_move_class::none},
        {"a mate in two missed", "1r4k1/5ppp/1q6/n7/1pp5/8/4QPPP/4R1K1 w - - 0 1", {"h2h3"}, 0, e_move_class::blunder},
        {"the best quiet move", start_fen, {"e2e4", "e7e5", "g1f3"}, 2, e_move_class::none},
        {"a quiet move of the book", start_fen, {"d2d4", "g8f6", "c2c4"}, 1, e_move_class::none},
    };
    for (const s_class_case& c : cases) {
        SCOPED_TRACE(c.name);
        c_notatie game = game_from_fen(c.fen);
        for (const char* move : c.moves) append_moves(game, {move});
        const s_game_review review = reviewed(game);
        ASSERT_TRUE(review.complete);
        ASSERT_EQ(review.moves.size(), c.moves.size());
        EXPECT_EQ(review.moves[static_cast<std::size_t>(c.judged)].verdict, c.expected);
    }
}

// The better move of a missed mate is the mate, and its evaluation says so.
TEST_F(GameReview, AMissedMateShowsTheMate) {
    c_notatie game = game_from_fen("1r4k1/5ppp/1q6/n7/1pp5/8/4QPPP/4R1K1 w - - 0 1");
    append_moves(game, {"h2h3"});
    const s_game_review review = reviewed(game);
    ASSERT_EQ(review.moves.size(), 1u);
    const s_reviewed_move& missed = review.moves[0];
    EXPECT_EQ(missed.before.mate, 2);
    EXPECT_LT(missed.after.centipawns, -200);
    ASSERT_GE(missed.better.line_length, 3);
    EXPECT_EQ(missed.better.best.to, square_named("e8"));
    EXPECT_EQ(review.sides[white].counts[static_cast<int>(e_move_class::blunder)], 1);
    EXPECT_EQ(review.sides[black].moves, 0);
}

// The end of the Opera game: a queen given for a mate, the only legal
// reply, and the mate. The forced reply is never marked, its evaluation
// comes from the position after it, and the mate ends the game.
TEST_F(GameReview, AForcedMoveIsNeverMarked) {
    c_notatie game = game_from_fen("4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4 w k - 1 16");
    append_moves(game, {"b3b8", "d7b8", "d1d8"});
    const s_game_review review = reviewed(game);
    ASSERT_TRUE(review.complete);
    ASSERT_EQ(review.moves.size(), 3u);
    EXPECT_EQ(review.moves[0].before.mate, 2);
    EXPECT_TRUE(review.moves[0].best_played);
    EXPECT_TRUE(review.moves[1].forced);
    EXPECT_EQ(review.moves[1].verdict, e_move_class::none);
    EXPECT_EQ(review.moves[1].before.mate, 1);
    EXPECT_TRUE(review.moves[2].after.final);
    EXPECT_EQ(review.moves[2].after.mate, 1);
    for (const s_side_summary& side : review.sides) EXPECT_EQ(side.average_centipawn_loss, 0);
}

// A review stopped before it starts keeps nothing and says so.
TEST_F(GameReview, AStopKeepsWhatWasReviewed) {
    class c_stop_now final : public c_search_stop {
    public:
        e_stop poll() override { return e_stop::abandon; }
    } stop;
    c_notatie game = game_from_fen(start_fen);
    append_moves(game, {"e2e4", "e7e5"});
    s_analysis_budget budget;
    budget.depth = review_depth;
    c_position_analyst analyst(budget);
    const s_game_review review = review_game(analyst, game, &stop, nullptr);
    EXPECT_FALSE(review.complete);
    EXPECT_TRUE(review.moves.empty());
    EXPECT_EQ(review.game_moves, 2);
}

TEST(ExpectedScore, IsALogisticCurveSharedByBothSides) {
    double previous = 0;
    for (int cp = -2000; cp <= 2000; cp += 50) {
        s_evaluation e;
        e.centipawns = cp;
        const double share = expected_score(e, white);
        EXPECT_GT(share, previous) << cp;
        EXPECT_NEAR(share + expected_score(e, black), 1.0, 1e-12);
        previous = share;
    }
    s_evaluation level;
    EXPECT_DOUBLE_EQ(expected_score(level, white), 0.5);
    s_evaluation mate;
    mate.mate = -3;
    EXPECT_EQ(expected_score(mate, black), 1.0);
    EXPECT_EQ(class_of_loss(inaccuracy_loss / 2), e_move_class::none);
    EXPECT_EQ(class_of_loss(inaccuracy_loss), e_move_class::inaccuracy);
    EXPECT_EQ(class_of_loss(mistake_loss), e_move_class::mistake);
    EXPECT_EQ(class_of_loss(blunder_loss), e_move_class::blunder);
}

// A mate one move further away when the mating side made the forced move.
TEST(ExpectedScore, MatesCountTheMovesOfTheMatingSide) {
    s_evaluation white_mates;
    white_mates.mate = 2;
    EXPECT_EQ(evaluation_before(white_mates, white).mate, 3);
    EXPECT_EQ(evaluation_before(white_mates, black).mate, 2);
    EXPECT_EQ(evaluation_before(mated_evaluation(black), white).mate, 1);
    EXPECT_EQ(evaluation_before(mated_evaluation(white), black).mate, -1);
}

}  // namespace
