#include "strong/strong_eval_terms.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/random_game.h"
#include "strong/eval_tuning.h"
#include "support/positions.h"

namespace {

// Positions along random legal games from openings, middle games and
// endings rich in passed pawns, promotions and king attacks.
std::vector<c_stelling> random_positions() {
    const char* starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "6k1/5ppp/8/2P5/8/8/5PPP/6K1 b - - 0 1",
    };
    std::vector<c_stelling> positions;
    c_random_moves random(20261217);
    for (const char* fen : starts)
        for (int game = 0; game < 10; ++game) {
            c_stelling pos = position_from_fen(fen);
            for (int ply = 0; ply < 160; ++ply) {
                positions.push_back(pos);
                c_keuze_lijst list(&pos);
                list.fill();
                if (list.count == 0) break;
                pos.make_move(list.moves[random.next() % list.count]);
            }
        }
    return positions;
}

// White's and black's features are counted alike: a position and its colour
// mirror (ranks reversed, colours and the side to move swapped) score the same
// for the side to move.
TEST(StrongEval, ColourMirrorScoresTheSame) {
    for (const c_stelling& pos : random_positions())
        ASSERT_EQ(own_evaluation(pos), own_evaluation(colour_mirror(pos))) << fen_text(pos);
}

// The tuner's trace holds exactly what the evaluation sums: weight times
// coefficient, tapered, gives the evaluation; and the tuner's own sum gives
// white's view of it before the division is truncated.
TEST(StrongEval, TraceReproducesTheEvaluation) {
    const t_tuning_weights weights = tuning_weights_from(eval_weights);
    for (const c_stelling& pos : random_positions()) {
        s_eval_trace trace;
        trace_own_evaluation(pos, trace);
        const int eval = own_evaluation(pos);
        ASSERT_EQ(evaluation_from_trace(trace, eval_weights), eval) << fen_text(pos);
        c_tuning_set one;
        one.add(pos, 0.5);
        const double white_view = pos.side == white ? eval : -eval;
        ASSERT_NEAR(one.evaluation(0, weights), white_view, 1.0) << fen_text(pos);
    }
}

// The phase counts non-pawn material, and extra queens do not take it past the middle game.
TEST(StrongEval, PhaseRunsFromEndingToMiddleGame) {
    const struct {
        const char* fen;
        int phase;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", phase_full},
        {"6k1/5ppp/8/2P5/8/8/5PPP/6K1 b - - 0 1", 0},
        {"3rk3/8/8/8/8/8/8/2N1K3 w - - 0 1", 3},
        {"qqqqqqqk/8/8/8/8/8/8/K7 w - - 0 1", phase_full},
    };
    for (const auto& c : cases) {
        s_eval_trace trace;
        trace_own_evaluation(position_from_fen(c.fen), trace);
        EXPECT_EQ(trace.phase, c.phase) << c.fen;
    }
}

// A small fixed data set: positions with results that disagree with the
// weights as built in, so the fit has something to learn.
c_tuning_set small_tuning_set() {
    const struct {
        const char* fen;
        double result;
    } data[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0.5},
        {"6k1/5ppp/8/2P5/8/8/5PPP/6K1 b - - 0 1", 1.0},
        {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 0.0},
        {"8/8/4k3/8/2K5/8/3R4/8 w - - 0 1", 1.0},
        {"r4rk1/pp3ppp/2n5/3p4/3P4/2N5/PP3PPP/R4RK1 w - - 0 1", 0.5},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 0.0},
    };
    c_tuning_set set;
    for (const auto& d : data) set.add(position_from_fen(d.fen), d.result);
    return set;
}

// The gradient is the error's slope: it matches a central difference for
// every weight that the data touches, and steps against it lower the error.
TEST(StrongEvalTuning, GradientMatchesTheErrorsSlopeAndLowersIt) {
    const c_tuning_set set = small_tuning_set();
    t_tuning_weights w = tuning_weights_from(eval_weights);
    const double k = set.fit_scale(w);
    t_tuning_weights gradient;
    set.gradient(w, k, gradient);
    constexpr double h = 0.01;
    for (std::size_t i = 0; i < w.size(); ++i) {
        t_tuning_weights up = w, down = w;
        up[i] += h;
        down[i] -= h;
        const double slope = (set.error(up, k) - set.error(down, k)) / (2 * h);
        ASSERT_NEAR(gradient[i], slope, 1e-7 + 1e-3 * std::abs(slope)) << "parameter " << i;
    }
    const double before = set.error(w, k);
    c_adam adam(1.0);
    for (int step = 0; step < 50; ++step) {
        set.gradient(w, k, gradient);
        adam.step(w, gradient);
    }
    EXPECT_LT(set.error(w, k), before * 0.9);
}

// The fitted scale predicts the results better than a scale near it.
TEST(StrongEvalTuning, FittedScaleIsTheBest) {
    const c_tuning_set set = small_tuning_set();
    const t_tuning_weights w = tuning_weights_from(eval_weights);
    const double k = set.fit_scale(w);
    EXPECT_LE(set.error(w, k), set.error(w, k * 1.1));
    EXPECT_LE(set.error(w, k), set.error(w, k * 0.9));
}

}  // namespace
