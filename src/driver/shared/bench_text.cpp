#include "driver/shared/bench_text.h"

#include <iomanip>

#include "board/decimal.h"
#include "control/bench_run.h"
#include "notation/print.h"

namespace {

constexpr std::size_t depth_digits = 2;
constexpr int name_width = 18;
constexpr int move_width = 6;
constexpr int nodes_width = 10;

void write_position(std::ostream& out, const s_bench_position_report& r) {
    out << std::setw(2) << r.number << '/' << r.count << ' ' << std::left << std::setw(name_width) << r.name
        << std::setw(move_width) << coordinate_text(r.move) << std::right << std::setw(nodes_width) << r.nodes
        << " nodes" << std::endl;
}

}  // namespace

bool read_bench_depth(const std::string& text, e_search_kind kind, int& depth) {
    if (text.empty()) {
        depth = default_bench_depth(kind);
        return true;
    }
    long long value = 0;
    if (!read_decimal(text, depth_digits, value) || value < 1 || value > greatest_bench_depth(kind)) return false;
    depth = static_cast<int>(value);
    return true;
}

bool write_bench(std::ostream& out, e_search_kind kind, int depth) {
    out << "bench: " << search_kind_name(kind) << " player, depth " << depth << ", one thread" << std::endl;
    const std::optional<s_bench_total> total =
        run_bench(kind, depth, [&out](const s_bench_position_report& r) { write_position(out, r); });
    if (!total) {
        out << "bench: a position could not be searched" << std::endl;
        return false;
    }
    out << total->positions << " positions in " << total->elapsed_ms << " ms" << std::endl;
    out << total->nodes << " nodes " << bench_speed(*total) << " nps" << std::endl;
    return true;
}
