// Fixed-depth searches of a fixed set of positions, without a clock: the
// generated-move total is a signature that changes only when the search or
// its evaluation does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search/search_result.h"

struct s_bench_position {
    const char* name;
    const char* fen;
};

extern const std::vector<s_bench_position> search_bench_positions;

// Searches one position to the given depth; prints nothing. Nothing when the
// FEN cannot be read or the position is not playable. The endgame tables are
// left as they are (the tools do not load them), so the figures do not depend
// on the folder they run in.
std::optional<s_search_result> bench_search(const std::string& fen, u8 depth);
