// The process clock of the search and the benchmark.
#pragma once

#include "board/types.h"

// Milliseconds on a steady clock since the first call.
i32 process_clock_ms();
