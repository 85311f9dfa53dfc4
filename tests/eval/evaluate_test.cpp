#include "eval/evaluate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eval/eval_tables.h"
#include "eval/pawn_terms.h"
#include "eval/piece_terms.h"
#include "support/positions.h"

namespace {

const std::string start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

i16 evaluate_fen(const std::string& fen, i16 balance = 0) { return evaluate(position_from_fen(fen), balance); }

TEST(Evaluate, StartPositionIsZeroForEitherSide) {
    EXPECT_EQ(evaluate_fen(start_fen), 0);
    EXPECT_EQ(evaluate_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"), 0);
}

TEST(Evaluate, ColourMirrorGivesTheSameScore) {
    const std::vector<std::string> fens = {
        start_fen,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "4k3/4r3/8/8/4N3/8/4K3/8 w - - 0 1",
        "7k/8/8/1b6/8/3N4/4K3/8 w - - 0 1",
        "8/5k2/8/3PP3/8/8/2K5/8 b - - 0 1",
        "QQQQQQ2/8/8/8/8/8/8/k3K3 b - - 0 1",
        "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
        "4k2r/5ppp/8/8/8/8/5PPP/4K2R w - - 0 1",
        "4k3/2p1p3/2p1p3/8/8/P1P5/P1P5/4K3 w - - 0 1",
        "rn1qkbnr/pppbpppp/3p4/8/8/3B4/PPPPPPPP/RN1QKBNR w KQkq - 0 1",
        "3qk3/8/8/3p4/3P4/8/8/3QK3 w - - 0 1",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "8/8/8/4k3/8/8/8/R3K3 b - - 0 1",
        "8/1r3pk1/4p1p1/3pP3/p2P2P1/P2R1K2/1P6/8 b - - 0 40",
        "n1b1kb1n/8/8/8/8/8/8/N1B1KB1N w - - 0 1",
        "4k3/8/8/p6p/1N4N1/7P/P7/4K3 w - - 0 1",
        "2kr3r/ppp2ppp/2n1b3/2b1p3/4P3/2PB1N2/PP3PPP/R1B2RK1 w - - 0 12",
    };
    for (const auto& fen : fens) {
        c_stelling pos = position_from_fen(fen);
        c_stelling mirror = colour_mirror(pos);
        for (const i16 balance : {i16{0}, i16{1}, i16{-3}})
            EXPECT_EQ(evaluate(pos, balance), evaluate(mirror, balance)) << fen << " balance " << balance;
    }
}

TEST(Evaluate, BlackToMoveNegatesWhitesSum) {
    const std::string placement = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R ";
    const i16 white_view = evaluate_fen(placement + "w KQkq - 0 1");
    EXPECT_NE(white_view, 0);
    EXPECT_EQ(evaluate_fen(placement + "b KQkq - 0 1"), -white_view);
}

TEST(Evaluate, KnightCentreProtectionAndThreat) {
    // Same men with the knight on a1 (-20) or d4 (25, +-11 from pawns).
    struct knight_case {
        const char* on_a1;
        const char* on_d4;
        int difference;
    } cases[] = {
        {"6k1/8/8/8/8/8/8/N5K1 w - - 0 1", "6k1/8/8/8/3N4/8/8/6K1 w - - 0 1", 45},
        {"6k1/8/8/8/8/2P5/8/N5K1 w - - 0 1", "6k1/8/8/8/3N4/2P5/8/6K1 w - - 0 1", 56},
        {"6k1/8/4p3/8/8/8/8/N5K1 w - - 0 1", "6k1/8/4p3/8/3N4/8/8/6K1 w - - 0 1", 34},
    };
    for (const auto& c : cases) EXPECT_EQ(evaluate_fen(c.on_d4) - evaluate_fen(c.on_a1), c.difference) << c.on_d4;
}

TEST(Evaluate, LoneKingsCentralisationAndMissingPawns) {
    // White king e4: (6 - 2) x 5 = 20; black king h8: (0 - 2) x 5; both sides -100 for no pawns.
    EXPECT_EQ(evaluate_fen("7k/8/8/8/4K3/8/8/8 w - - 0 1"), 30);
    EXPECT_EQ(evaluate_fen("7k/8/8/8/4K3/8/8/8 b - - 0 1"), -30);
}

TEST(Evaluate, SupportedPassedPawn) {
    c_stelling pos = position_from_fen("k7/8/8/4P3/3P4/8/8/7K w - - 0 1");
    EXPECT_EQ(evaluate_pawn(pos, pawn_sets_of(pos), white, square_named("e5")), 4 * 2 + (10 + 5) * 3);
    EXPECT_EQ(evaluate_pawn(pos, pawn_sets_of(pos), white, square_named("d4")), 4 * 3 - 12 + 4 * 3);
    // 53 + 12, kings (0 - 2) x 5 each, two pawns -25 against none -100.
    EXPECT_EQ(evaluate(pos, 0), 53 + 12 - 10 - 25 + 10 + 100);
}

TEST(Evaluate, PawnTermCases) {
    struct pawn_case {
        const char* fen;
        Color colour;
        const char* square;
        int expected;
    } cases[] = {
        // Black's mirror image of the supported passer.
        {"k7/8/8/4p3/3p4/8/8/7K w - - 0 1", black, "d4", 53},
        // Enemy pawn in front: no passer, -8 without support.
        {"k7/8/4p3/8/4P3/8/8/7K w - - 0 1", white, "e4", 4 * 3 - 8},
        // Passer blocked by a piece: factor 3 - 2.
        {"k7/8/4n3/4P3/8/8/8/7K w - - 0 1", white, "e5", 4 * 2 - 12 + 10},
        // Square ahead attacked by the enemy (-1) and covered by the own king (+1).
        {"k7/8/3r4/4P3/8/8/8/7K w - - 0 1", white, "e5", 4 * 2 - 12 + 10 * 2},
        {"k7/8/3r4/4PK2/8/8/8/8 w - - 0 1", white, "e5", 4 * 2 - 12 + 10 * 3},
        // An enemy pawn on a neighbouring file ahead stops the passer.
        {"k7/5p2/8/4P3/8/8/8/7K w - - 0 1", white, "e5", 4 * 2 - 12},
        // Side by side pawns support each other; d4 covers the square ahead.
        {"k7/8/8/8/3PP3/8/8/7K w - - 0 1", white, "e4", 4 * 3 + (4 + 5) * 4},
    };
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        EXPECT_EQ(evaluate_pawn(pos, pawn_sets_of(pos), c.colour, square_named(c.square)), c.expected) << c.fen;
    }
}

TEST(Evaluate, DoubledIsolatedPawnsOnOneFile) {
    c_stelling pos = position_from_fen("7k/8/8/8/2P5/2P5/2P5/7K w - - 0 1");
    int pawns = 0;
    for (const char* sq : {"c2", "c3", "c4"}) pawns += evaluate_pawn(pos, pawn_sets_of(pos), white, square_named(sq));
    EXPECT_EQ(pawns, -2 + 2 + 8);
    // Doubled 40 plus isolated 2 x 40; three pawns -12, kings -10 each, black -100.
    EXPECT_EQ(evaluate(pos, 0), pawns - 10 - 12 - 3 * 40 + 10 + 100);
}

TEST(Evaluate, KingShelterQueenAndRookTerms) {
    // White: pawns f2 10 and g2 12, king g1 (0 - 2) x -2 with shelter -1 for the bare h-file,
    // two pawns -25. Black: queen a8 -4 + 12, rook e8 20 - 10, king b8 -10, no pawns -100.
    EXPECT_EQ(evaluate_fen("qk2r3/8/8/8/8/8/5PP1/6K1 w - - 0 1"), (22 + 4 - 1 - 25) - (8 + 10 - 10 - 100));
}

TEST(Evaluate, ExchangeTermDrawsTheSideAheadToTrades) {
    for (const char* side : {" w KQkq - 0 1", " b KQkq - 0 1"}) {
        const std::string fen = std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR") + side;
        const i16 level = evaluate_fen(fen, 0);
        EXPECT_EQ(evaluate_fen(fen, 3) - level, (10 - 16) * 2 * 8) << side;
        EXPECT_EQ(evaluate_fen(fen, -1) - level, (10 - 16) * -1 * 8) << side;
    }
}

TEST(Evaluate, KingSafetyWeightHoldsBeyondElevenUnits) {
    for (int units = 11; units <= 40; ++units) EXPECT_EQ(safety_weight(units), -12) << units;
    EXPECT_EQ(safety_weight(0), 5);
    // Against six queens (12 units) the black king on b1 misses a pawn in front
    // of the a-file as well as on a1: one more w >> 1 with w = -12.
    const i16 king_a1 = evaluate_fen("QQQQQQ2/8/8/8/8/8/8/k3K3 b - - 0 1");
    const i16 king_b1 = evaluate_fen("QQQQQQ2/8/8/8/8/8/8/1k2K3 b - - 0 1");
    EXPECT_EQ(king_b1 - king_a1, -12 >> 1);
}

TEST(EvaluateTerms, PawnThreats) {
    struct threat_case {
        const char* fen;
        Color colour;
        const char* square;
        bool threatened;
    } cases[] = {
        {"4k3/8/8/2p5/3N4/8/8/4K3 w - - 0 1", white, "d4", true},     // attacked now
        {"4k3/8/2p5/8/3N4/8/8/4K3 w - - 0 1", white, "d4", true},     // after one step
        {"4k3/8/2p5/2B5/3N4/8/8/4K3 w - - 0 1", white, "d4", false},  // the step is blocked
        {"4k3/8/2p5/8/1P1N4/8/8/4K3 w - - 0 1", white, "d4", false},  // own pawn two files west
        {"4k3/8/8/8/3N1P2/8/4p3/4K3 w - - 0 1", white, "d4", false},  // enemy pawn behind
        {"4k3/8/8/8/3n4/8/4P3/4K3 b - - 0 1", black, "d4", true},     // black piece, white pawn e2
        {"4k3/8/8/p7/8/1N6/7P/4K3 w - - 0 1", white, "b3", true},     // h2 is not two files west of b3
        {"4k3/8/8/7p/P7/6N1/8/4K3 w - - 0 1", white, "g3", true},     // a4 is not two files east of g3
        {"4k3/8/8/8/8/8/8/NK6 w - - 0 1", white, "a1", false},
    };
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        EXPECT_EQ(pawn_threatened(pawn_sets_of(pos), c.colour, square_named(c.square)), c.threatened) << c.fen;
    }
}

TEST(EvaluateTerms, DiagonalFreedom) {
    struct freedom_case {
        const char* fen;
        const char* square;
        int freedom;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/B3K3 w - - 0 1", "a1", 12},     // one long diagonal, open
        {"4k3/8/8/8/3P4/8/8/B3K3 w - - 0 1", "a1", 0},    // own pawn on it
        {"4k3/8/8/8/3p4/8/8/B3K3 w - - 0 1", "a1", 12},   // lone enemy pawn: can be taken
        {"4k3/8/8/4p3/3p4/8/8/B3K3 w - - 0 1", "a1", 0},  // enemy pawn defended by a pawn
        {"4k3/8/8/8/8/8/1K6/B7 w - - 0 1", "a1", 0},      // own king off the rim
        {"4k3/8/8/8/3B4/8/8/4K3 w - - 0 1", "d4", 12},    // all four diagonals open
        {"4k3/8/8/4P3/3B4/8/8/4K3 w - - 0 1", "d4", 9},   // one of four closed
        {"4k3/8/8/8/8/8/8/1B2K3 w - - 0 1", "b1", 12},
    };
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        diagonal_blocker_sets blockers;
        build_diagonal_blockers(pos, pawn_sets_of(pos), blockers);
        EXPECT_EQ(diagonal_freedom(blockers, white, square_named(c.square)), c.freedom) << c.fen;
    }
}

TEST(EvaluateTerms, Rooks) {
    struct rook_case {
        const char* fen;
        const char* square;
        int score;
    } cases[] = {
        {"7k/8/8/8/8/8/8/R5K1 w - - 0 1", "a1", 5 + 15 - 10},          // open file
        {"4k3/2p5/3p4/8/8/8/8/3RK3 w - - 0 1", "d1", 5 + 10 - 10},     // defended pawn ahead, king file
        {"4k3/8/3p4/8/8/8/8/3RK3 w - - 0 1", "d1", 5 + 10 + 10 - 10},  // undefended pawn ahead
        {"7k/R7/8/8/8/8/8/6K1 w - - 0 1", "a7", 5 + 15 + 10 - 10},     // beside the enemy king
        {"4k3/5ppp/8/8/8/8/5PPP/4K2R w K - 0 1", "h1", -10},           // may still castle
        {"4k3/5ppp/8/8/8/8/5PPP/4K2R w - - 0 1", "h1", -10 - 25},      // shut in by its king
        {"4k3/5ppp/8/8/8/8/5PPP/R3K3 w - - 0 1", "a1", 5 + 15 - 10},   // king on e1 shuts in h1 only
        {"4k3/5ppp/8/8/8/8/5PPP/R2K4 w - - 0 1", "a1", 5 + 15 - 10 - 25},
    };
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        EXPECT_EQ(evaluate_rook(pos, white, square_named(c.square)), c.score) << c.fen;
    }
}

}  // namespace
