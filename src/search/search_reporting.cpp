// The search player's side of its report: what it tells the front end's
// listener, as plain data. The front ends decide what each event looks like.
#include "search/process_clock.h"
#include "search/zwerk_engine.h"

namespace {

// Milliseconds since the choice began; never below 0.
u32 elapsed_since(i32 start_ms) {
    const i32 elapsed = process_clock_ms() - start_ms;
    return elapsed > 0 ? static_cast<u32>(elapsed) : 0;
}

}  // namespace

s_search_counts c_zwerk_engine::counts() const {
    s_search_counts c;
    for (int k = 0; k < search_count_kinds; ++k) c.value[k] = counters[k];
    return c;
}

void c_zwerk_engine::report_root_list() {
    const s_move_list& root = plies[root_ply];
    for (int shown = 0; shown < root.count; ++shown) {
        const u8 i = root.order[shown];
        root_view[shown] = s_root_entry{root.moves[i].move, root.moves[i].key, root_ordering[i]};
    }
    report->root_list(s_root_list_report{root_view, root.count});
}

void c_zwerk_engine::report_budget(u32 budget, u32 to_go) const {
    report->budget(s_budget_report{clock->remaining, budget, to_go});
}

// Remembers the reply found to a root move and reports the move when it
// becomes best, or ties the best after the first iteration.
void c_zwerk_engine::report_root_move(u8 index, s_score score) {
    const s_ply& root = plies[root_ply];
    root_replies[index] = make_move_key(plies[root_ply + 1].pv[root_ply + 1]);
    if (report) {
        keep_root_line(index);
        const i32 best = score_key(root.best.score);
        const i32 now = score_key(score);
        if (root.best.kind == kind_none || best > now || (best == now && root.depth > 1))
            report_root_move_line(index, score);
    }
    for (int k = 0; k < search_count_kinds; ++k) previous[k] = counters[k];
}

void c_zwerk_engine::keep_root_line(u8 index) {
    Move* kept = root_lines[index];
    const Move* reply_line = plies[root_ply + 1].pv;
    kept[root_ply] = plies[root_ply].moves[index].move;
    int ply = root_ply + 1;
    for (; ply < ply_count && !ends_pv(reply_line[ply]); ++ply) kept[ply] = reply_line[ply];
    if (ply < ply_count) end_pv(kept, ply);
}

void c_zwerk_engine::report_root_move_line(u8 index, s_score score) {
    s_root_move_report r;
    r.depth = plies[root_ply].depth;
    for (int k = 0; k < search_count_kinds; ++k) r.since_previous.value[k] = counters[k] - previous[k];
    r.moves_generated = counters[moves_generated];
    r.elapsed_ms = elapsed_since(start_clock);
    r.score = score;
    r.line = &root_lines[index][root_ply];
    while (root_ply + r.line_length < ply_count && !ends_pv(r.line[r.line_length])) ++r.line_length;
    r.root = &position;
    report->root_move(r);
}

// The move the iteration ranks first (the one that would be played) with its line.
void c_zwerk_engine::report_iteration() const {
    const s_ply& root = plies[root_ply];
    s_iteration_report r;
    r.depth = root.depth;
    r.counts = counts();
    r.best = root.best.score;
    r.nodes = counters[moves_generated];
    r.elapsed_ms = elapsed_since(start_clock);
    int at = 0;
    while (at < root.count && (root.moves[root.order[at]].flags & entry_illegal)) ++at;
    // With no best the iteration knew every root move before it began: there is no line.
    if (root.best.kind != kind_none && at < root.count) {
        const u8 index = root.order[at];
        // Root scores are stored from the side that replies to the root move.
        r.score = negate_score(root_scores[index]);
        r.pv = &root_lines[index][root_ply];
        while (root_ply + r.pv_length < ply_count && !ends_pv(r.pv[r.pv_length])) ++r.pv_length;
    }
    report->iteration_done(r);
}

void c_zwerk_engine::report_cut(s_score chosen) const {
    report->iteration_cut(s_cut_iteration_report{plies[root_ply].depth, counts(), chosen});
}

void c_zwerk_engine::report_summary(u32 elapsed) const {
    s_search_summary r;
    r.counts = counts();
    r.elapsed_tenths = elapsed;
    for (int k = 0; k < table_figure_kinds; ++k) r.table[k] = statistics[k];
    report->summary(r);
}
