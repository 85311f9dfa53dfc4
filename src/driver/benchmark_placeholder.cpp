// Placeholder until the benchmark lands.
#include "driver/benchmark.h"

void run_benchmark(const char*) {}
