#include "search/leaf.h"

#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "support/loaded_tables.h"
#include "support/positions.h"

namespace {

const char* const start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const rook_mates_fen = "k7/8/1K6/8/8/8/8/7R w - - 0 1";  // Rh8 mates

struct s_leaf {
    s_result result;
    u32 evaluations = 0;
};

s_leaf leaf_of(const c_stelling& pos, const s_material& material, i32 lower, i32 upper, i16 previous_minor = 0) {
    s_leaf leaf;
    leaf.result.score.minor = previous_minor;
    evaluate_leaf(pos, material, lower, upper, leaf.result, leaf.evaluations);
    return leaf;
}

s_leaf leaf_of(const char* fen, i32 lower = -32768, i32 upper = 32767) {
    const c_stelling pos = position_from_fen(fen);
    return leaf_of(pos, material_init(pos), lower, upper);
}

TEST(LeafScore, CompressionHalvesBeyondOnePawnAndClamps) {
    const int cases[][2] = {{0, 0},       {100, 100}, {128, 128},   {129, 128},   {130, 129},
                            {-130, -129}, {300, 214}, {-300, -214}, {380, 254},   {382, 255},
                            {384, 255},   {600, 255}, {-600, -255}, {32767, 255}, {-32768, -255}};
    for (const auto& c : cases) EXPECT_EQ(compress_evaluation(c[0]), c[1]) << c[0];
}

TEST(LeafScore, TableBytesBecomeMateScores) {
    struct table_case {
        i8 v;
        s_score score;
    } cases[] = {
        {127, {200, -1}},   {126, {200, -3}}, {64, {200, -127}}, {-127, {-200, 0}}, {-126, {-200, 2}},
        {-64, {-200, 126}}, {63, {0, 0}},     {-63, {0, 0}},     {1, {0, 0}},       {-1, {0, 0}},
    };
    for (const auto& c : cases) {
        const s_score s = table_score(c.v);
        EXPECT_EQ(s.major, c.score.major) << int(c.v);
        EXPECT_EQ(s.minor, c.score.minor) << int(c.v);
    }
}

TEST(LeafScore, LazyMaterialWindow) {
    const c_stelling pos = position_from_fen(start_fen);
    struct window_case {
        i16 balance;
        i16 previous_minor;
        i32 kind;
    } cases[] = {
        {-2, 0, kind_estimate},     // -256 + 255 < 0
        {-1, 0, kind_evaluated},    // -128 + 255 >= 0 and -128 - 255 <= 10
        {3, 0, kind_estimate},      // 384 - 255 > 10
        {-2, 200, kind_evaluated},  // -256 + 200 + 255 >= 0
    };
    for (const auto& c : cases) {
        s_material material = material_init(pos);
        material.balance = c.balance;
        const s_leaf leaf = leaf_of(pos, material, 0, 10, c.previous_minor);
        EXPECT_EQ(leaf.result.kind, c.kind) << c.balance << " after " << c.previous_minor;
        EXPECT_EQ(leaf.result.score.major, c.balance);
        if (c.kind == kind_estimate) {
            EXPECT_EQ(leaf.result.score.minor, 0);
            EXPECT_EQ(leaf.evaluations, 0u);
        } else {
            EXPECT_EQ(leaf.result.score.minor, compress_evaluation(evaluate(pos, c.balance)));
            EXPECT_EQ(leaf.evaluations, 1u);
        }
    }
}

TEST(LeafScore, EvaluatesInsideTheWindow) {
    const c_stelling pos = position_from_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    const s_leaf leaf = leaf_of(pos, material_init(pos), -32768, 32767);
    EXPECT_EQ(leaf.result.kind, kind_evaluated);
    EXPECT_EQ(leaf.result.score.major, 0);
    EXPECT_EQ(leaf.result.score.minor, compress_evaluation(evaluate(pos, 0)));
}

using LeafWithTables = loaded_tables;

TEST_F(LeafWithTables, KnownDrawsAreExactWhateverTheWindow) {
    for (const char* fen : {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 b - - 0 1",
                            "4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", "4k3/8/8/8/8/8/8/2b1K3 w - - 0 1"})
        for (i32 lower : {-32768, 1000}) {
            const s_leaf leaf = leaf_of(fen, lower, lower + 10);
            EXPECT_EQ(leaf.result.kind, kind_exact) << fen;
            EXPECT_EQ(leaf.result.score.major, 0) << fen;
            EXPECT_EQ(leaf.result.score.minor, 0) << fen;
            EXPECT_EQ(leaf.evaluations, 0u);
        }
}

TEST_F(LeafWithTables, TableResultsAreExactMateScores) {
    struct mate_case {
        const char* fen;
        s_score score;
    } cases[] = {
        {rook_mates_fen, {200, -1}},
        {"k6R/8/1K6/8/8/8/8/8 b - - 0 1", {-200, 0}},
        {"k7/8/1K6/8/8/8/8/7R b - - 0 1", {-200, 2}},
        {"k7/P7/1K6/8/8/8/8/8 b - - 0 1", {0, 0}},  // stalemate
    };
    for (const auto& c : cases) {
        const s_leaf leaf = leaf_of(c.fen);
        EXPECT_EQ(leaf.result.kind, kind_exact) << c.fen;
        EXPECT_EQ(leaf.result.score.major, c.score.major) << c.fen;
        EXPECT_EQ(leaf.result.score.minor, c.score.minor) << c.fen;
    }
}

TEST(LeafWithoutTables, RookEndingIsEvaluatedNormally) {
    free_endgame_tables();
    const s_leaf leaf = leaf_of(rook_mates_fen);
    EXPECT_EQ(leaf.result.kind, kind_evaluated);
    EXPECT_EQ(leaf.result.score.major, 5);
    EXPECT_EQ(leaf.evaluations, 1u);
    const s_leaf bare = leaf_of("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(bare.result.kind, kind_exact);
}

}  // namespace
