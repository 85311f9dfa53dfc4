// replay_games FILE: the move-generation benchmark alone, without the chess
// program's start-up (book, endgame tables).
#include <cstdio>

#include "board/bitbord.h"
#include "driver/benchmark.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_games FILE\n");
        return 2;
    }
    init_tables();
    run_benchmark(argv[1]);
    return 0;
}
