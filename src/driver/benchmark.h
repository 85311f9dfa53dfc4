// Start-up diagnostics: the move-generation benchmark and the integer-width check.
#pragma once

#include <ostream>

#include "files/game_file.h"

// Replays every game of the file and prints counts and timing.
void run_benchmark(const char* file_name);

// The four counters and the timing line for a replay that took elapsed_ms.
std::ostream& print_benchmark_report(std::ostream& os, const s_game_file_counts& counts, u32 elapsed_ms);
