#include "search/best_move_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/fen.h"

namespace {

class BestMoveTable : public testing::Test {
protected:
    std::unique_ptr<c_zet_tabel> table = std::make_unique<c_zet_tabel>();
    c_stelling position{static_cast<const c_basis_stelling&>(begin_stelling)};
    const move_key e2e4{12, 28}, d2d4{11, 27};

    void SetUp() override { table->table_clear(); }
    bool probe(move_key& out) const { return table->table_probe(position, out); }
};

TEST_F(BestMoveTable, ClearEmptiesEverySlot) {
    table->table_store(position, e2e4, 1);
    table->table_clear();
    move_key found;
    EXPECT_FALSE(probe(found));
}

TEST_F(BestMoveTable, StoredMoveIsFoundForTheSamePositionAndSide) {
    table->table_store(position, e2e4, 1);
    move_key found;
    ASSERT_TRUE(probe(found));
    EXPECT_EQ(found.from, e2e4.from);
    EXPECT_EQ(found.to, e2e4.to);
    position.side = black;  // same pieces, other side to move
    EXPECT_FALSE(probe(found));
}

TEST_F(BestMoveTable, KeyDifferingOnlyAboveTheSlotBitsMisses) {
    table->table_store(position, e2e4, 1);
    position.hash_key ^= 0x80000000u;  // same slot, other position
    move_key found;
    EXPECT_FALSE(probe(found));
}

TEST_F(BestMoveTable, StoresNearerTheRootWin) {
    move_key found;
    EXPECT_FALSE(table->table_store(position, e2e4, 5));
    EXPECT_FALSE(table->table_store(position, d2d4, 7));  // deeper: refused
    ASSERT_TRUE(probe(found));
    EXPECT_EQ(found.from, e2e4.from);
    EXPECT_TRUE(table->table_store(position, d2d4, 3));  // nearer: replaces
    ASSERT_TRUE(probe(found));
    EXPECT_EQ(found.from, d2d4.from);
    EXPECT_FALSE(table->table_store(position, e2e4, 3));  // same ply: replaces
    ASSERT_TRUE(probe(found));
    EXPECT_EQ(found.from, e2e4.from);
    // A cleared slot takes any store; the answer still compares with its old ply.
    table->table_clear();
    EXPECT_TRUE(table->table_store(position, d2d4, 2));
    table->table_clear();
    EXPECT_FALSE(table->table_store(position, d2d4, 9));
    ASSERT_TRUE(probe(found));
    EXPECT_EQ(found.from, d2d4.from);
}

}  // namespace
