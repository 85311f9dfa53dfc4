#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/fen.h"
#include "board/perft.h"

namespace {

struct perft_case {
    std::string fen;
    std::vector<u64> counts;
};

std::vector<perft_case> read_perft_cases() {
    std::vector<perft_case> cases;
    std::ifstream in(TEST_DATA_DIR "/perft.epd");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        perft_case c;
        std::getline(fields, c.fen, ';');
        std::string count;
        while (std::getline(fields, count, ';')) c.counts.push_back(std::stoull(count));
        cases.push_back(c);
    }
    return cases;
}

c_stelling position_from(const std::string& fen) {
    c_basis_stelling state;
    std::string error;
    EXPECT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
    return c_stelling(state);
}

}  // namespace

TEST(Perft, StandardPositionsMatchPublishedCounts) {
    auto cases = read_perft_cases();
    ASSERT_EQ(cases.size(), 6u);
    for (const auto& c : cases) {
        c_stelling pos = position_from(c.fen);
        for (size_t depth = 1; depth <= c.counts.size(); ++depth)
            EXPECT_EQ(perft(pos, static_cast<int>(depth)), c.counts[depth - 1]) << c.fen << " depth " << depth;
    }
}

TEST(Perft, ComposedPositionWith218MovesFitsTheList) {
    c_stelling pos = position_from("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    c_keuze_lijst list(&pos);
    list.fill();
    EXPECT_EQ(list.count, 218);
}
