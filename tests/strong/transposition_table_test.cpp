#include "strong/transposition_table.h"

#include <gtest/gtest.h>

#include "strong/strong_score.h"

namespace {

struct s_table_case {
    const char* name;
    int score;  // from the root, at ply
    int ply;
    e_bound bound;
    int stored;  // in the table: counted from the node
};

// Mate scores are stored counted from the node and read back counted from
// the root of the probing search, at whatever ply the position comes again.
TEST(StrongTable, StoreAndProbeWithBoundsAndMateScores) {
    const s_table_case cases[] = {
        {"exact", 35, 4, e_bound::exact, 35},
        {"lower bound", -120, 7, e_bound::lower, -120},
        {"upper bound", 0, 1, e_bound::upper, 0},
        {"mate for the side to move", mate_in(9), 4, e_bound::exact, mate_in(5)},
        {"mated", mated_in(6), 2, e_bound::upper, mated_in(4)},
        {"mate at the root's child", mate_in(1), 1, e_bound::lower, mate_in(0)},
    };
    c_transposition_table table;
    table.resize(1);
    u64 key = 0x9E3779B97F4A7C15ULL;
    for (const s_table_case& c : cases) {
        key = key * 6364136223846793005ULL + 1442695040888963407ULL;
        s_table_entry e;
        e.move = pack_move(Move{12, 28, pawn, 0});
        e.score = static_cast<i16>(score_to_table(c.score, c.ply));
        e.eval = 17;
        e.depth = 9;
        e.bound = c.bound;
        table.store(key, e);
        s_table_entry found;
        ASSERT_TRUE(table.probe(key, found)) << c.name;
        EXPECT_EQ(found.score, c.stored) << c.name;
        EXPECT_EQ(found.bound, c.bound) << c.name;
        EXPECT_EQ(found.depth, 9) << c.name;
        EXPECT_EQ(found.eval, 17) << c.name;
        EXPECT_TRUE(same_move(found.move, Move{12, 28, pawn, 0})) << c.name;
        // Met again two plies deeper, a mate is two plies further from the root.
        const int again = score_from_table(found.score, c.ply + 2);
        EXPECT_EQ(again, is_mate_score(c.score) ? (c.score > 0 ? c.score - 2 : c.score + 2) : c.score) << c.name;
        EXPECT_FALSE(table.probe(key ^ 1, found)) << c.name;
    }
}

TEST(StrongTable, DeeperEntriesOfThisSearchStayAndOldOnesGiveWay) {
    c_transposition_table table;
    table.resize(1);
    const u64 key = 0x123456789ABCDEFULL;
    s_table_entry deep;
    deep.depth = 12;
    deep.score = 50;
    deep.bound = e_bound::lower;
    deep.move = pack_move(Move{1, 18, knight, 0});
    table.store(key, deep);
    s_table_entry shallow = deep;
    shallow.depth = 2;
    shallow.score = -50;
    shallow.move = 0;
    table.store(key, shallow);
    s_table_entry found;
    ASSERT_TRUE(table.probe(key, found));
    EXPECT_EQ(found.depth, 12);
    // An exact score always replaces; a missing move keeps the old one.
    shallow.bound = e_bound::exact;
    table.store(key, shallow);
    ASSERT_TRUE(table.probe(key, found));
    EXPECT_EQ(found.score, -50);
    EXPECT_TRUE(same_move(found.move, Move{1, 18, knight, 0}));
    // In a later search the same position takes the new entry at any depth.
    table.store(key, deep);
    table.new_search();
    shallow.bound = e_bound::upper;
    table.store(key, shallow);
    ASSERT_TRUE(table.probe(key, found));
    EXPECT_EQ(found.depth, 2);
    table.clear();
    EXPECT_FALSE(table.probe(key, found));
}

// Five keys in one bucket of four: the shallowest entry gives way, and an
// entry of an older search before a deeper one of this search.
TEST(StrongTable, ReplacementPrefersDepthWithAging) {
    c_transposition_table table;
    table.resize(1);
    // Small keys all fall into the first bucket.
    auto key_in_first_bucket = [](u64 low) { return low + 1; };
    s_table_entry e;
    e.bound = e_bound::exact;
    const int depths[4] = {8, 3, 10, 6};
    for (int i = 0; i < 4; ++i) {
        e.depth = static_cast<u8>(depths[i]);
        table.store(key_in_first_bucket(static_cast<u64>(i)), e);
    }
    e.depth = 5;
    table.store(key_in_first_bucket(4), e);
    s_table_entry found;
    EXPECT_FALSE(table.probe(key_in_first_bucket(1), found));  // depth 3 gave way
    for (int i : {0, 2, 3, 4}) EXPECT_TRUE(table.probe(key_in_first_bucket(static_cast<u64>(i)), found)) << i;
    // After three new searches an old depth-10 entry is worth less than a fresh depth-2 one.
    table.new_search();
    table.new_search();
    table.new_search();
    e.depth = 2;
    for (u64 k : {5u, 6u, 7u, 8u}) table.store(key_in_first_bucket(k), e);
    EXPECT_FALSE(table.probe(key_in_first_bucket(2), found));
}

}  // namespace
