#include "book_helpers.h"

using namespace book_test;

namespace {

class BookLoaderTest : public BookTest {
protected:
    static void expect_slot(int line, int ply, const char* from, const char* to, bool avoid = false) {
        const s_book_move& m = book_lines[line].slot[ply];
        EXPECT_FALSE(m.empty()) << "line " << line << " ply " << ply;
        EXPECT_EQ(m.from(), square_named(from)) << "line " << line << " ply " << ply;
        EXPECT_EQ(m.destination, square_named(to)) << "line " << line << " ply " << ply;
        EXPECT_EQ(m.avoid(), avoid) << "line " << line << " ply " << ply;
    }
    static void expect_empty_from(int line, int ply) {
        for (int k = ply; k < book_slots; ++k) {
            EXPECT_EQ(book_lines[line].slot[k].origin, book_empty_origin) << "line " << line << " slot " << k;
            EXPECT_EQ(book_lines[line].slot[k].destination, 0) << "line " << line << " slot " << k;
        }
    }
};

TEST_F(BookLoaderTest, OneLineGivesTwoMovesAndFourteenEmptySlots) {
    ASSERT_TRUE(load_book_text("1.e4   e5\n"));
    ASSERT_EQ(book_line_count, 1);
    expect_slot(0, 0, "e2", "e4");
    expect_slot(0, 1, "e7", "e5");
    expect_empty_from(0, 2);
}

TEST_F(BookLoaderTest, DittoMarksRepeatTheLineAbove) {
    ASSERT_TRUE(
        load_book_text("1.e4   e5\n"
                       "1..    .    2.d4\n"));
    ASSERT_EQ(book_line_count, 2);
    // The longer line sorts first.
    expect_slot(0, 0, "e2", "e4");
    expect_slot(0, 1, "e7", "e5");
    expect_slot(0, 2, "d2", "d4");
    expect_empty_from(0, 3);
    expect_slot(1, 1, "e7", "e5");
    expect_empty_from(1, 2);
}

TEST_F(BookLoaderTest, StarMarksTheMoveToAvoidButNotADitto) {
    ASSERT_TRUE(
        load_book_text("1.e4   e5*  2.Nf3* Nc6  \n"
                       "1..*   .    2.Bc4 *\n"));
    ASSERT_EQ(book_line_count, 2);
    // Sorted: f1-c4 before g1-f3.
    expect_slot(0, 0, "e2", "e4");        // the ditto's '*' has no effect
    expect_slot(0, 1, "e7", "e5", true);  // the mark comes from the line above
    expect_slot(0, 2, "f1", "c4", true);
    expect_slot(1, 1, "e7", "e5", true);
    expect_slot(1, 2, "g1", "f3", true);
    expect_slot(1, 3, "b8", "c6");
}

TEST_F(BookLoaderTest, CommentsEmptyAndShortLinesAreSkipped) {
    ASSERT_TRUE(
        load_book_text("# 1.d4 d5 would be a move here\n"
                       "\n"
                       "1\n"
                       "1.Nf3  d5   2.g3\n"
                       "1.c4   e5     \n"  // blanks that stop short of the next field
                       "#\n"));
    EXPECT_EQ(book_line_count, 2);
}

struct RejectCase {
    const char* name;
    std::string text;
};

class BookLoaderRejects : public BookTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(BookLoaderRejects, TheWholeBookStaysEmpty) {
    EXPECT_FALSE(load_book_text(GetParam().text));
    EXPECT_EQ(book_line_count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    FaultyFiles, BookLoaderRejects,
    testing::Values(RejectCase{"DittoInFirstStoredLine", "# a comment is no line\n1..    e5\n"},
                    RejectCase{"DittoAfterWrittenMove", "1.e4   e5\n1.e4   .\n"},
                    RejectCase{"DittoBeyondTheLineAbove", "1.e4\n1..    .\n"},
                    RejectCase{"TrailingBlanksReachNextField", "1.e4   e5      \n"},
                    RejectCase{"TextThatIsNoMove", "1.e4   e5\n1.d4   zz\n"},
                    RejectCase{"IllegalMove", "1.e4   e5   2.e5\n"}, RejectCase{"AmbiguousMove", "1.Nf3  Nf6  2.Nd2\n"},
                    RejectCase{"SixteenthField", book_line({"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8",
                                                            "Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"})}),
    [](const testing::TestParamInfo<RejectCase>& reject_case) { return reject_case.param.name; });

TEST_F(BookLoaderTest, FifteenPliesAreAccepted) {
    ASSERT_TRUE(load_book_text(book_line(
        {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1"})));
    ASSERT_EQ(book_line_count, 1);
    expect_slot(0, 14, "f3", "g1");
    expect_empty_from(0, 15);
}

// 199 book lines, with comments and empty lines between that do not count.
std::string lines_of_book(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i % 50 == 0) text += "# block\n\n";
        text += i % 2 ? "1..    c5\n" : "1.e4   e5\n";
    }
    return text;
}

TEST_F(BookLoaderTest, HoldsAtMost199Lines) {
    EXPECT_FALSE(load_book_text(lines_of_book(200)));
    EXPECT_EQ(book_line_count, 0);
    ASSERT_TRUE(load_book_text(lines_of_book(199)));
    EXPECT_EQ(book_line_count, 199);
}

TEST_F(BookLoaderTest, SortsByMovesIgnoringTheAvoidMark) {
    ASSERT_TRUE(
        load_book_text("1.e4\n"
                       "1.e4*  e5\n"
                       "1.e4   c5\n"
                       "1.d4   d5\n"));
    ASSERT_EQ(book_line_count, 4);
    expect_slot(0, 0, "d2", "d4");
    expect_slot(1, 1, "c7", "c5");
    expect_slot(2, 0, "e2", "e4", true);
    expect_slot(2, 1, "e7", "e5");
    expect_slot(3, 0, "e2", "e4");
    expect_empty_from(3, 1);
}

TEST_F(BookLoaderTest, AFaultyOrMissingFileLeavesTheBookInUse) {
    ASSERT_TRUE(load_book_text("1.e4   e5\n1.d4\n"));
    const s_book_line before = book_lines[0];
    EXPECT_FALSE(load_book_text("1.c4\n1.e4   e4\n"));
    EXPECT_FALSE(load_book((testing::TempDir() + "no_such_book").c_str()));
    EXPECT_EQ(book_line_count, 2);
    EXPECT_EQ(compare_book_lines(&before, &book_lines[0]), 0);
    expect_slot(1, 1, "e7", "e5");
}

TEST_F(BookLoaderTest, TheTailOfALongLineIsNoLineOfItsOwn) {
    // Past column 99 the comment reads as a book line; it must stay comment.
    const std::string comment = "#" + std::string(98, '-') + "1.e4   e5\n";
    ASSERT_TRUE(load_book_text(comment + "1.d4\n"));
    ASSERT_EQ(book_line_count, 1);
    expect_slot(0, 0, "d2", "d4");
}

TEST_F(BookLoaderTest, DosLineEndsReadAsUnixOnes) {
    ASSERT_TRUE(load_book_text("# comment\r\n\r\n1.e4   e5\r\n"));
    ASSERT_EQ(book_line_count, 1);
    expect_slot(0, 1, "e7", "e5");
}

}  // namespace
