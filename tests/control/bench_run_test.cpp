#include "control/bench_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/loaded_tables.h"

namespace {

// The strong player's node total at the bench's default depth, as
// "pawnstorm bench" ends with it. It changes only when the strong search or
// its evaluation changes; a change on purpose updates it here and names the
// new value in its commit message.
constexpr u64 strong_bench_signature = 2874190;
// The classic player's generated moves at depth 6, as tools/search_bench 6 shows them.
constexpr u64 classic_bench_signature = 7266841;

u64 bench_nodes(e_search_kind kind, int depth, std::vector<u64>* each = nullptr) {
    const std::optional<s_bench_total> total = run_bench(kind, depth, [each](const s_bench_position_report& r) {
        if (each) each->push_back(r.nodes);
    });
    EXPECT_TRUE(total);
    return total ? total->nodes : 0;
}

TEST(Bench, SignaturesOfBothPlayers) {
    EXPECT_EQ(bench_nodes(e_search_kind::strong, default_strong_bench_depth), strong_bench_signature);
    EXPECT_EQ(bench_nodes(e_search_kind::classic, default_classic_bench_depth), classic_bench_signature);
}

// Each position is searched afresh: the counts are the same on a second run,
// position by position, and the positions are reported in order.
TEST(Bench, EveryRunCountsTheSame) {
    std::vector<u64> first, second;
    const u64 total = bench_nodes(e_search_kind::strong, 5, &first);
    EXPECT_EQ(bench_nodes(e_search_kind::strong, 5, &second), total);
    EXPECT_EQ(first, second);
    int expected = 0;
    run_bench(e_search_kind::classic, 2, [&expected](const s_bench_position_report& r) {
        EXPECT_EQ(r.number, ++expected);
        EXPECT_GT(r.count, 0);
    });
}

// Loaded endgame tables change no count, and they are back after the bench.
class BenchWithTables : public loaded_tables {};

TEST_F(BenchWithTables, TheTablesAreSetAsideWhileItRuns) {
    const u64 with_tables = bench_nodes(e_search_kind::strong, 6);
    EXPECT_TRUE(endgame_tables_ok);
    free_endgame_tables();
    EXPECT_EQ(bench_nodes(e_search_kind::strong, 6), with_tables);
}

TEST(Bench, SpeedIsNodesPerSecondOfTheTimeTaken) {
    EXPECT_EQ(bench_speed(s_bench_total{5000, 2000, 20}), 2500u);
    EXPECT_EQ(bench_speed(s_bench_total{5000, 0, 20}), 0u);
}

}  // namespace
