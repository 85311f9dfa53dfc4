// search_bench [DEPTH]: searches a fixed set of positions to a fixed depth
// (default 6) without a clock and prints per position the chosen move, its
// score and the counters, then the signature (all moves generated) and the
// speed in generated moves per second.
#include "search/search_bench.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "driver/thinking_fields.h"
#include "notation/print.h"
#include "search/process_clock.h"

namespace {

constexpr int default_depth = 6;

bool read_depth(const char* text, int& depth) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 15) return false;
    depth = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    init_tables();
    int depth = default_depth;
    if (argc > 2 || (argc == 2 && !read_depth(argv[1], depth))) {
        std::fprintf(stderr, "usage: search_bench [DEPTH 1..15]\n");
        return 2;
    }
    u64 generated = 0, full_width = 0, evaluations = 0;
    const i32 start = process_clock_ms();
    for (const s_bench_position& p : search_bench_positions) {
        const std::optional<s_search_result> o = bench_search(p.fen, static_cast<u8>(depth));
        if (!o) {
            std::fprintf(stderr, "search_bench: bad position %s\n", p.name);
            return 1;
        }
        std::ostringstream line;
        line.width(18);
        line << std::left << p.name << std::right << " s" << o->status << ' ';
        print_column(line, o->move) << ' ';
        print_score(line, o->score);
        std::printf("%s %10u %10u %10u\n", line.str().c_str(), o->counters[0], o->counters[1], o->counters[2]);
        generated += o->counters[0];
        full_width += o->counters[1];
        evaluations += o->counters[2];
    }
    const i32 ms = process_clock_ms() - start;
    std::printf("depth %d: %llu moves generated, %llu full-width, %llu evaluations\n", depth,
                static_cast<unsigned long long>(generated), static_cast<unsigned long long>(full_width),
                static_cast<unsigned long long>(evaluations));
    std::printf("signature %llu\n", static_cast<unsigned long long>(generated));
    std::printf("%d ms, %llu generated moves per second\n", ms,
                static_cast<unsigned long long>(ms > 0 ? generated * 1000 / static_cast<u64>(ms) : 0));
    return 0;
}
