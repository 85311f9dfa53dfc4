#include "search/score.h"

#include <gtest/gtest.h>

#include "board/keuze_lijst.h"
#include "support/positions.h"

namespace {

bool same(s_score a, s_score b) { return a.major == b.major && a.minor == b.minor; }
bool same(const s_material& a, const s_material& b) {
    return a.balance == b.balance && a.count[0] == b.count[0] && a.count[1] == b.count[1];
}

TEST(Score, NegateMovesMateScoresOnePlyAway) {
    s_score s{-200, 0};
    const s_score chain[] = {{200, -1}, {-200, 2}, {200, -3}, {-200, 4}};
    for (const s_score& next : chain) {
        s = negate_score(s);
        EXPECT_TRUE(same(s, next)) << s.major << "," << s.minor;
    }
    struct negate_case {
        s_score in, out;
    } cases[] = {
        {{201, 0}, {201, 0}}, {{-205, 3}, {205, -3}}, {{3, -40}, {-3, 40}}, {{0, 0}, {0, 0}}, {{-1, 255}, {1, -255}},
    };
    for (const auto& c : cases) EXPECT_TRUE(same(negate_score(c.in), c.out)) << c.in.major << "," << c.in.minor;
}

TEST(Score, KeysOrderQuickerWinsAndSlowerLossesHigher) {
    EXPECT_GT(score_key({200, -1}), score_key({200, -3}));
    EXPECT_GT(score_key({-200, 4}), score_key({-200, 2}));
    // The slowest table mates still outrank the largest material lead (nine queens and the pieces).
    EXPECT_GT(score_key({200, -127}), score_key({103, 255}));
    EXPECT_LT(score_key({-200, 126}), score_key({-103, -255}));
    EXPECT_EQ(score_key({1, -128}), score_key({0, 0}));
    EXPECT_EQ(score_key({-3, 40}), -3 * 128 + 40);
    EXPECT_GT(score_key(no_score), score_key({200, -1}));
}

TEST(Material, InitCountsMenAndTakesTheMoversView) {
    const s_material start =
        material_init(position_from_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    EXPECT_EQ(start.balance, 0);
    EXPECT_EQ(start.count[white], 16);
    EXPECT_EQ(start.count[black], 16);
    const s_material ahead = material_init(position_from_fen("4k3/8/8/8/8/8/3P4/R3K3 b - - 0 1"));
    EXPECT_EQ(ahead.balance, -6);
    EXPECT_EQ(ahead.count[white], 3);
    EXPECT_EQ(ahead.count[black], 1);
}

TEST(Material, CapturePromotionAndEnPassantChangeTheBalance) {
    struct change_case {
        const char* fen;
        Square from, to;
        u8 promotion_index;
        int mover_gain;
    } cases[] = {
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", 48, 57, 3, 5 + (9 - 1)},  // axb8=Q
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 36, 43, 0, 1},           // exd6 e.p.
    };
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        Move m = make_move_word(pos, c.from, c.to);
        if (m.is_promotion()) m.set_promotion_index(c.promotion_index);
        s_material record = material_init(pos);
        const s_material before = record;
        material_make(record, pos.side, m);
        EXPECT_EQ(record.balance, -(before.balance + c.mover_gain)) << c.fen;
        EXPECT_EQ(record.count[black], before.count[black] - 1) << c.fen;
        material_unmake(record, pos.side, m);
        EXPECT_TRUE(same(record, before)) << c.fen;
    }
}

// Along every line of two plies the record follows the position exactly.
void walk(c_stelling& pos, s_material& record, int depth) {
    if (depth == 0) return;
    c_keuze_lijst list(&pos);
    list.fill();
    for (const Move& m : list) {
        const s_material before = record;
        const Color mover = pos.side;
        material_make(record, mover, m);
        const u8 saved = pos.make_move(m);
        ASSERT_TRUE(same(record, material_init(pos)));
        walk(pos, record, depth - 1);
        pos.unmake_move(m, saved);
        material_unmake(record, mover, m);
        ASSERT_TRUE(same(record, before));
    }
}

TEST(Material, MakeAndUnmakeFollowEveryMove) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    };
    for (const char* fen : fens) {
        c_stelling pos = position_from_fen(fen);
        s_material record = material_init(pos);
        walk(pos, record, 2);
    }
}

TEST(Material, InsufficientMaterial) {
    struct insufficient_case {
        const char* fen;
        bool insufficient;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},   {"4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", true},
        {"4k3/8/8/8/8/8/8/2b1K3 w - - 0 1", true}, {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", false}, {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/3qK3 w - - 0 1", false}, {"4kn2/8/8/8/8/8/8/1N2K3 w - - 0 1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(material_scores_as_draw(material_init(position_from_fen(c.fen))), c.insufficient) << c.fen;
}

}  // namespace
