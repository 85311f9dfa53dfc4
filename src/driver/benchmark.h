// Start-up diagnostics: the move-generation benchmark and the integer-width check.
#pragma once

// Replays every game of the file and prints counts and timing.
void run_benchmark(const char* file_name);
