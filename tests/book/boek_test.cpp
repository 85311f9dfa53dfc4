#include "book_helpers.h"

using namespace book_test;

namespace {

class BookNarrowTest : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        // Sorted as (d4 d5), (e4 c5), (e4 e5).
        ASSERT_TRUE(load_book_text("1.e4   e5\n1.d4   d5\n1.e4   c5\n"));
    }
};

TEST_F(BookNarrowTest, FindsTheRangeOfAMovePlyByPly) {
    u16 lo = 0, hi = 2;
    ASSERT_TRUE(book_narrow(lo, hi, 0, square_named("e2"), square_named("e4")));
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
    u16 lo2 = lo, hi2 = hi;
    EXPECT_FALSE(book_narrow(lo2, hi2, 1, square_named("g8"), square_named("f6")));
    ASSERT_TRUE(book_narrow(lo, hi, 1, square_named("e7"), square_named("e5")));
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 2);
}

TEST_F(BookNarrowTest, PlyZeroStartsFromTheWholeBook) {
    u16 lo = 2, hi = 2;
    ASSERT_TRUE(book_narrow(lo, hi, 0, square_named("d2"), square_named("d4")));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    EXPECT_FALSE(book_narrow(lo, hi, 0, square_named("c2"), square_named("c4")));
}

TEST_F(BookNarrowTest, ComparesTheOriginWithoutTheAvoidMark) {
    u16 lo = 0, hi = 2;
    ASSERT_TRUE(book_narrow(lo, hi, 0, square_named("e2") | book_avoid_bit, square_named("e4")));
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
}

TEST_F(BookNarrowTest, RefusesABadRangeOrPlyWithoutChangingIt) {
    struct Case {
        u16 lo, hi;
        int ply;
    };
    for (Case c : {Case{2, 1, 1}, Case{0, 3, 1}, Case{3, 3, 1}, Case{0, 2, book_slots}}) {
        u16 lo = c.lo, hi = c.hi;
        EXPECT_FALSE(book_narrow(lo, hi, c.ply, square_named("e7"), square_named("e5")));
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST_F(BookTest, NarrowingAnEmptyBookFails) {
    u16 lo = 0, hi = 0;
    EXPECT_FALSE(book_narrow(lo, hi, 0, square_named("e2"), square_named("e4")));
}

TEST(BookOrder, EmptySlotSortsAfterMovesAndTheDifferenceDecides) {
    s_book_line shorter, longer;
    shorter.slot[0] = longer.slot[0] = s_book_move{square_named("e2"), square_named("e4")};
    longer.slot[1] = s_book_move{static_cast<u8>(square_named("e7") | book_avoid_bit), square_named("e5")};
    EXPECT_EQ(compare_book_lines(&longer, &shorter), book_key(longer.slot[1]) - book_key(shorter.slot[1]));
    EXPECT_LT(compare_book_lines(&longer, &shorter), 0);
    EXPECT_GT(compare_book_lines(&shorter, &longer), 0);
    EXPECT_EQ(compare_book_lines(&shorter, &shorter), 0);
}

}  // namespace
