// pawnstorm: no argument plays at the console, "-x" talks the xboard protocol,
// a game file name replays that file as a benchmark; --help and --version
// answer and exit. "--search strong" chooses the strong search player, and
// "--review GAME.pgn" reviews the file's games, "bench [DEPTH]" runs the bench.
#include <cstring>
#include <iostream>

#include "driver/benchmark.h"
#include "driver/console/console_loop.h"
#include "driver/console/review_mode.h"
#include "driver/program_options.h"
#include "driver/shared/bench_text.h"
#include "driver/shared/data_files.h"
#include "driver/shared/platform.h"
#include "driver/uci/uci_front_end.h"
#include "driver/xboard/xboard_front_end.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], review_option) == 0)
        return run_review(argc, argv, data_search_path_of_this_program(argv[0]));
    const s_start start = read_command_line(argc, argv);
    int status = 0;
    if (answer_without_running(start, std::cout, std::cerr, status)) return status;
    seed_random_generator();
    if (start.mode == e_start_mode::benchmark) return run_benchmark(start.argument);
    if (start.mode == e_start_mode::bench) {
        int depth = 0;
        read_bench_depth(start.argument ? start.argument : "", bench_search_kind(start), depth);
        return write_bench(std::cout, bench_search_kind(start), depth) ? 0 : 1;
    }
    s_player_choice choice;
    choice.search = start.search;
    if (start.mode == e_start_mode::uci) return run_uci(data_search_path_of_this_program(argv[0]), choice);
    if (start.mode == e_start_mode::xboard) {
        ignore_interrupt_signal();
        return run_xboard(data_search_path_of_this_program(argv[0]), choice);
    }
    return run_console(data_search_path_of_this_program(argv[0]), choice, start.mode == e_start_mode::console_unicode);
}
