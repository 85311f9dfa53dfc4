// Fixed-depth searches of the strong player over the bench positions: the
// node total on one thread is its signature, which changes only when its
// search or its evaluation does.
#pragma once

#include <optional>
#include <string>

#include "strong/search_features.h"
#include "strong/strong_engine.h"

struct s_strong_bench_result {
    Move move;
    s_score score;  // seen from the side that replies, as the classic result
    u64 nodes = 0;
    int depth = 0;
    i32 elapsed_ms = 0;
};

struct s_strong_bench_setup {
    int depth = 0;
    int threads = 1;
    int hash_mib = 16;
    s_search_features features;
};

// Searches one position afresh; nothing when the FEN cannot be read or the
// position is not playable. The endgame tables are left as they are.
std::optional<s_strong_bench_result> strong_bench_search(const std::string& fen, const s_strong_bench_setup& setup);
