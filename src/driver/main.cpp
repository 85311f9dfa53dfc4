// pawnstorm: no argument plays at the console, "-x" talks the xboard protocol,
// any other argument replays that game file as a benchmark.
#include <cstring>

#include "board/bitbord.h"
#include "driver/benchmark.h"
#include "driver/console_loop.h"
#include "driver/platform.h"

int main(int argc, char** argv) {
    seed_random_generator();
    init_tables();
    bool xboard_mode = false;
    if (argc > 1) {
        if (std::strcmp(argv[1], "-x") != 0) {
            run_benchmark(argv[1]);
            return 0;
        }
        ignore_interrupt_signal();
        xboard_mode = true;
    }
    return run_console(xboard_mode);
}
