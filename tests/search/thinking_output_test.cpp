#include "search/thinking_output.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace {

TEST(ThinkingOutput, PrintScore) {
    struct {
        s_score s;
        const char* text;
    } cases[] = {
        {{0, 0}, " 0+000"},     {{1, 37}, " 1+037"},  {{-3, -100}, "-3-100"}, {{12, 5}, " C+005"},
        {{-11, 0}, "-B+000"},   {{40, 0}, " G+000"},  {{200, -3}, "+M-003"},  {{-200, 2}, "-M+002"},
        {{-16, 0}, "-G+000"},   {{-15, 0}, "-F+000"}, {{9, -9}, " 9-009"},    {{199, 0}, " G+000"},
        {{201, 0}, "+M+000"},   {{-10, 0}, "-A+000"}, {{10, 0}, " A+000"},    {{15, 255}, " F+255"},
        {{-9, -255}, "-9-255"}, {{16, 1}, " G+001"},  {{-199, 0}, "-G+000"},
    };
    for (const auto& c : cases) {
        std::ostringstream os;
        print_score(os, c.s);
        EXPECT_EQ(os.str(), c.text) << c.s.major << "," << c.s.minor;
    }
}

TEST(ThinkingOutput, PrintScoreLeavesTheStreamPlain) {
    std::ostringstream os;
    print_score(os, {-3, -7}) << 5 << std::setw(3) << 7;
    EXPECT_EQ(os.str(), "-3-0075  7");
}

TEST(ThinkingOutput, PrintCount) {
    struct {
        u32 n;
        const char* text;
    } cases[] = {
        {0, "   0 "},       {523, " 523 "},      {9999, "9999 "},     {10000, "  10k"},       {45678, "  45k"},
        {9999999, "9999k"}, {10000000, "  10M"}, {12345678, "  12M"}, {4294967295u, "4294M"},
    };
    for (const auto& c : cases) {
        std::ostringstream os;
        print_count(os, c.n);
        EXPECT_EQ(os.str(), c.text) << c.n;
    }
}

}  // namespace
