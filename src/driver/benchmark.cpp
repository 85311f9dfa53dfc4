// The move-generation benchmark: every game of a file is replayed by the game
// file reader, which counts games, moves played and legal moves generated.
#include "driver/benchmark.h"

#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <new>

namespace {

constexpr int counter_width = 8;
constexpr u32 milliseconds_per_second = 1000;
// The clock's ticks per second as the timing line shows them.
constexpr double clock_rate = 1000.0;

// Processor time used by this process, in milliseconds: a replay measured
// this way does not count the time other programs on the machine take.
u32 process_milliseconds() {
    return static_cast<u32>(static_cast<double>(std::clock()) * milliseconds_per_second / CLOCKS_PER_SEC);
}

}  // namespace

std::ostream& print_benchmark_report(std::ostream& os, const s_game_file_counts& counts, u32 elapsed_ms) {
    const std::ios::fmtflags saved = os.flags();
    os.setf(std::ios::right, std::ios::adjustfield);
    os << "game" << std::setw(counter_width) << counts.games << std::endl;
    os << "gen    " << std::setw(counter_width) << counts.moves_generated << std::endl;
    os << "speel  " << std::setw(counter_width) << counts.moves_played << std::endl;
    os << "maxzn  " << std::setw(counter_width) << counts.max_moves << std::endl;
    const u32 seconds = (elapsed_ms + milliseconds_per_second / 2) / milliseconds_per_second;
    os << elapsed_ms << ' ' << clock_rate << ' ' << seconds << " ms";
    if (seconds == 0) {
        os << std::flush;  // too short a run for a rate: the line stays open
    } else {
        // Generated moves per millisecond are thousands per second, rounded.
        const u64 rate = (u64{counts.moves_generated} + elapsed_ms / 2) / elapsed_ms;
        os << std::setw(counter_width) << rate << " kn/s " << std::endl;
    }
    os.flags(saved);
    return os;
}

int run_benchmark(const char* file_name) {
    std::unique_ptr<c_notatie> record(new (std::nothrow) c_notatie);
    if (!record) {
        std::cout << "!new c_notatie" << std::flush;
        return 1;
    }
    s_game_file_counts counts;
    int result_code = result_none;
    const u32 start = process_milliseconds();
    const int status = read_game_file(*record, result_code, file_name, false, &counts, std::cout);
    print_benchmark_report(std::cout, counts, process_milliseconds() - start);
    return status == game_file_read || status == game_file_no_game ? 0 : 1;
}
