#include "board/decimal.h"

#include <gtest/gtest.h>

namespace {

TEST(Decimal, WholeTextOfDigits) {
    struct {
        const char* text;
        std::size_t max_digits;
        bool read;
        long long value;
    } cases[] = {
        {"0", 4, true, 0},      {"9999", 4, true, 9999},
        {"12345", 4, false, 0}, {"", 4, false, 0},
        {"-1", 4, false, 0},    {"+1", 4, false, 0},
        {"1 ", 4, false, 0},    {"1x", 4, false, 0},
        {"0007", 4, true, 7},   {"999999999999", 12, true, 999999999999LL},
    };
    for (const auto& c : cases) {
        long long value = -1;
        EXPECT_EQ(read_decimal(c.text, c.max_digits, value), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The reading stops where the value reaches the limit, so that what follows
// tells the caller whether digits were left over; skip_digits passes them.
TEST(Decimal, DigitsStopAtTheLimitAndAfterTheLastDigit) {
    struct {
        const char* text;
        long long limit;
        bool read;
        long long value;
        const char* rest;
    } cases[] = {
        {"42 rest", decimal_limit, true, 42, " rest"},
        {"x1", decimal_limit, false, 0, "x1"},
        {"", decimal_limit, false, 0, ""},
        {"31234", 3000, true, 3123, "4"},
        {"2999", 3000, true, 2999, ""},
        {"99999999999999999999", decimal_limit, true, 9999999999999LL, "9999999"},
    };
    for (const auto& c : cases) {
        const char* at = c.text;
        long long value = -1;
        EXPECT_EQ(read_digits(at, value, c.limit), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_STREQ(at, c.rest) << c.text;
    }
    const char* at = "123abc";
    skip_digits(at);
    EXPECT_STREQ(at, "abc");
}

}  // namespace
