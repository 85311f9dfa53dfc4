#include "control/bench_run.h"

#include "endgame/endgame.h"
#include "game/units.h"
#include "search/process_clock.h"
#include "search/search_bench.h"
#include "strong/strong_bench.h"

namespace {

// The tables' switch, off for as long as the bench runs.
class c_tables_set_aside final {
public:
    c_tables_set_aside() : kept(endgame_tables_ok) { endgame_tables_ok = false; }
    ~c_tables_set_aside() { endgame_tables_ok = kept; }
    c_tables_set_aside(const c_tables_set_aside&) = delete;
    c_tables_set_aside& operator=(const c_tables_set_aside&) = delete;

private:
    bool kept;
};

// One position by the chosen player: the move and the count, or nothing.
std::optional<s_bench_position_report> search_position(e_search_kind kind, int depth, const char* fen) {
    s_bench_position_report r;
    if (kind == e_search_kind::classic) {
        const std::optional<s_search_result> o = bench_search(fen, static_cast<u8>(depth));
        if (!o) return std::nullopt;
        r.move = o->move;
        r.nodes = o->counters[0];
        return r;
    }
    s_strong_bench_setup setup;
    setup.depth = depth;
    const std::optional<s_strong_bench_result> o = strong_bench_search(fen, setup);
    if (!o) return std::nullopt;
    r.move = o->move;
    r.nodes = o->nodes;
    return r;
}

}  // namespace

int default_bench_depth(e_search_kind kind) {
    return kind == e_search_kind::classic ? default_classic_bench_depth : default_strong_bench_depth;
}

int greatest_bench_depth(e_search_kind kind) {
    return kind == e_search_kind::classic ? greatest_classic_bench_depth : greatest_strong_bench_depth;
}

std::optional<s_bench_total> run_bench(e_search_kind kind, int depth,
                                       const std::function<void(const s_bench_position_report&)>& each) {
    const c_tables_set_aside tables;
    s_bench_total total;
    const int count = static_cast<int>(search_bench_positions.size());
    const i32 start = process_clock_ms();
    for (const s_bench_position& p : search_bench_positions) {
        std::optional<s_bench_position_report> r = search_position(kind, depth, p.fen);
        if (!r) return std::nullopt;
        r->number = ++total.positions;
        r->count = count;
        r->name = p.name;
        total.nodes += r->nodes;
        if (each) each(*r);
    }
    total.elapsed_ms = process_clock_ms() - start;
    return total;
}

u64 bench_speed(const s_bench_total& total) {
    return total.elapsed_ms > 0 ? total.nodes * static_cast<u64>(ms_per_second) / static_cast<u64>(total.elapsed_ms)
                                : 0;
}
