// Test-only access to the search player's internals: the root list and the
// ply records, the state that moves made and taken back must restore, and
// the inputs of the root move reports.
#pragma once

#include "search/zwerk_engine.h"

class c_search_probe {
public:
    explicit c_search_probe(c_zwerk_engine& searched) : engine(searched) {}

    // Builds the root list as the next choice would.
    void prepare_root() const { engine.prepare_root(); }
    s_ply& ply(int p) const { return engine.plies[p]; }
    s_ply& root() const { return engine.plies[root_ply]; }
    s_score root_score(u8 index) const { return engine.root_scores[index]; }
    move_key root_reply(u8 index) const { return engine.root_replies[index]; }
    u8 depth_limit() const { return engine.depth_limit; }
    // The status of the last choice; 0 when the next one builds the root list afresh.
    e_status status() const { return engine.result; }
    // The limits the last choice set.
    i32 start_clock() const { return engine.start_clock; }
    i32 deadline_ms() const { return engine.limiter.deadline_ms(); }
    bool deadline_set() const { return engine.limiter.timed() && !engine.limiter.instant(); }

    const c_stelling& position() const { return engine.position; }
    const s_material& material() const { return engine.material; }
    u16 line_count() const { return engine.line.count; }
    u16 irreversible_count() const { return engine.irreversible_count; }

    u32* counters() const { return engine.counters; }
    u32* previous() const { return engine.previous; }
    u32* statistics() const { return engine.statistics; }
    void set_start_clock(i32 milliseconds) const { engine.start_clock = milliseconds; }
    void report_root_move(u8 index, s_score score) const { engine.report_root_move(index, score); }

private:
    c_zwerk_engine& engine;
};
