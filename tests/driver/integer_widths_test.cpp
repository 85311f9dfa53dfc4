#include "driver/integer_widths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(IntegerWidths, SilentWhenRight) {
    std::ostringstream out;
    EXPECT_TRUE(report_integer_widths(out, actual_integer_widths()));
    EXPECT_EQ(out.str(), "");
}

TEST(IntegerWidths, ListsEveryWidthWhenOneIsWrong) {
    std::ostringstream out;
    EXPECT_FALSE(report_integer_widths(out, {1, 1, 2, 8, 2, 4}));
    EXPECT_EQ(out.str(), "i8  = 1\nu8  = 1\ni16 = 2\ni32 = 8\nu16 = 2\nu32 = 4\n");
}

}  // namespace
