// search_bench [DEPTH]: searches a fixed set of positions to a fixed depth
// (default 6) without a clock and prints per position the chosen move, its
// score and the counters, then the signature (all moves generated) and the
// speed in generated moves per second.
// search_bench --strong [DEPTH] [--threads N] [--hash MIB] [--without PART]...
// does the same with the strong player (default depth 10): per position the
// move, score, nodes, depth and time, then the node total as its signature.
#include "search/search_bench.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "driver/shared/thinking_fields.h"
#include "notation/print.h"
#include "search/process_clock.h"
#include "strong/strong_bench.h"

namespace {

constexpr int default_depth = 6;
constexpr int default_strong_depth = 10;

bool read_number(const char* text, int& out, long least, long most) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < least || value > most) return false;
    out = static_cast<int>(value);
    return true;
}

bool read_depth(const char* text, int& depth) { return read_number(text, depth, 1, 15); }

int strong_usage() {
    std::fprintf(stderr,
                 "usage: search_bench --strong [DEPTH 1..60] [--threads N] [--hash MIB] [--without PART]...\n"
                 "parts: %s\n",
                 feature_names());
    return 2;
}

bool read_strong_arguments(int argc, char** argv, s_strong_bench_setup& setup) {
    setup.depth = default_strong_depth;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        const bool has_value = i + 1 < argc;
        if (word == "--threads" && has_value) {
            if (!read_number(argv[++i], setup.threads, 1, strong_max_threads)) return false;
        } else if (word == "--hash" && has_value) {
            if (!read_number(argv[++i], setup.hash_mib, 1, strong_max_hash_mib)) return false;
        } else if (word == "--without" && has_value) {
            if (!switch_off_feature(setup.features, argv[++i])) return false;
        } else if (!read_number(argv[i], setup.depth, 1, 60)) {
            return false;
        }
    }
    return true;
}

int strong_bench(int argc, char** argv) {
    s_strong_bench_setup setup;
    if (!read_strong_arguments(argc, argv, setup)) return strong_usage();
    u64 nodes = 0;
    long long ms = 0;
    for (const s_bench_position& p : search_bench_positions) {
        const std::optional<s_strong_bench_result> o = strong_bench_search(p.fen, setup);
        if (!o) {
            std::fprintf(stderr, "search_bench: bad position %s\n", p.name);
            return 1;
        }
        std::ostringstream line;
        line.width(18);
        line << std::left << p.name << std::right << ' ';
        print_column(line, o->move) << ' ';
        print_score(line, o->score);
        std::printf("%s %12llu d%-3d %7d ms\n", line.str().c_str(), static_cast<unsigned long long>(o->nodes), o->depth,
                    o->elapsed_ms);
        nodes += o->nodes;
        ms += o->elapsed_ms;
    }
    std::printf("strong depth %d, %d thread(s): %llu nodes\n", setup.depth, setup.threads,
                static_cast<unsigned long long>(nodes));
    std::printf("signature %llu\n", static_cast<unsigned long long>(nodes));
    std::printf("%lld ms, %llu nodes per second\n", ms,
                static_cast<unsigned long long>(ms > 0 ? nodes * 1000 / static_cast<u64>(ms) : 0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--strong") return strong_bench(argc, argv);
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
