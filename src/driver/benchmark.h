// The move-generation benchmark run on a game file at start-up.
#pragma once

#include <ostream>

#include "files/game_file.h"

// Replays every game of the file and prints counts and timing. Returns the
// exit status: 0 when the file was read to its end (with or without games),
// 1 when it could not be opened or holds a text that is not a game.
int run_benchmark(const char* file_name);

// The four counters and the timing line for a replay that took elapsed_ms.
std::ostream& print_benchmark_report(std::ostream& os, const s_game_file_counts& counts, u32 elapsed_ms);
