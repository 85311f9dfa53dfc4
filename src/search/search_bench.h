// Fixed-depth searches of a fixed set of positions, without a clock: the
// generated-move total is a signature that changes only when the search or
// its evaluation does.
#pragma once

#include <string>
#include <vector>

#include "board/types.h"
#include "search/score.h"

struct s_bench_position {
    const char* name;
    const char* fen;
};

extern const std::vector<s_bench_position> search_bench_positions;

struct s_bench_outcome {
    bool valid = false;  // the FEN was read and the position is playable
    i32 status = 0;
    Move move;  // the chosen move (valid only with a status of 7 or more)
    s_score score;
    u32 counters[3] = {};  // moves generated, full-width moves, evaluations
};

// Searches one position to the given depth; prints nothing. The endgame
// tables are left as they are (the tools do not load them), so the figures
// do not depend on the folder they run in.
s_bench_outcome bench_search(const std::string& fen, u8 depth);
