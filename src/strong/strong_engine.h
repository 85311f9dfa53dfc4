// The strong player: an iterative-deepening principal-variation search with
// a shared transposition table over one or more threads. It plays through
// the same clock, stop poll and report as the classic player; its memory is
// allocated when it is made or configured, never while it searches.
#pragma once

#include <memory>
#include <vector>

#include "board/keuze_lijst.h"
#include "game/clock.h"
#include "game/player.h"
#include "search/expected_reply.h"
#include "search/search_limiter.h"
#include "search/search_report.h"
#include "search/search_result.h"
#include "search/search_stop.h"
#include "search/time_control.h"
#include "strong/search_pace.h"
#include "strong/strong_level.h"
#include "strong/strong_worker.h"

struct s_strong_settings {
    int hash_mib = 16;  // the transposition table
    int threads = 1;
    int multipv = 1;  // best root moves searched with exact scores
};

constexpr int strong_max_hash_mib = 65536;
constexpr int strong_max_threads = 64;
constexpr int strong_max_multipv = 10;

class c_strong_engine : public c_engine, private c_iteration_sink {
public:
    // Without a clock of the front end's the player keeps a default one of its own.
    explicit c_strong_engine(const c_notatie& game, s_clock* front_end_clock = nullptr,
                             c_search_stop* front_end_stop = nullptr, c_search_report* front_end_report = nullptr);
    ~c_strong_engine() override;

    // Plays on another game, or the same one set up anew, with what earlier
    // searches stored in the table: a GUI sets the position before each move.
    void take_up(const c_notatie& game, s_clock* front_end_clock, c_search_stop* front_end_stop,
                 c_search_report* front_end_report);

    // Sizes the table and the threads; values are brought into their ranges.
    // False when the table of that size cannot be had: the old one stays,
    // and settings() says its size.
    bool configure(const s_strong_settings& wanted);
    const s_strong_settings& settings() const { return current; }
    // Parts of the search switched off, for measurements.
    void set_features(const s_search_features& features) { chosen_features = shared.features = features; }

    e_status choose_move(Move* replies, u8& count) override;
    bool expected_reply(Move& reply) const override;
    bool move_made(const Move& m) override;
    bool move_taken_back() override;

    // A fixed depth without a clock, for benchmarks and tests; play uses the clock.
    void use_fixed_depth(int depth) {
        fixed_depth = depth;
        clock_limited = false;
    }
    // A level plays weaker on purpose; an unlimited one is full strength.
    void set_level(const s_level_setting& wanted);
    const s_level_setting& level() const { return level_setting; }
    // The root lines the last choice at a level was made from, best first.
    int last_level_lines(const s_level_line*& lines) const {
        lines = level_lines;
        return level_line_count;
    }
    // Forgets what earlier searches stored (a new game), keeping its memory.
    bool forget_searches() override;

    const s_search_result& last_search() const { return last_choice; }
    // The main thread's root moves after the last search, best first.
    const c_strong_worker& main_worker() const { return *workers[0]; }
    u64 last_nodes() const { return nodes_searched; }
    int last_depth() const { return depth_reached; }

private:
    s_strong_settings current;
    c_transposition_table table;
    s_shared_search shared;
    std::vector<std::unique_ptr<c_strong_worker>> workers;
    c_strong_position position;
    c_keuze_lijst root_list{&position.board};
    s_clock own_clock;
    c_search_report* report;
    int fixed_depth = strong_max_depth;
    s_search_features chosen_features;
    s_level_setting level_setting;
    s_level_limits level_now;
    // The root lines of the level's last completed iteration, best first.
    s_level_line level_lines[level_choice_lines];
    int level_line_count = 0;
    bool clock_limited = true;

    // The running search's limits and state.
    c_search_limiter limiter;
    c_search_pace pace;
    // The score the last search on the clock ended with, and the record's
    // length then: the same side's score two half-moves before this search.
    int last_search_score = 0;
    int last_search_ply = -1;
    c_expected_reply expected;  // the reply expected to the last choice's move
    e_stop stopped = e_stop::none;
    i32 current_move_shown_ms = 0;  // when the root move searched was last told, or the search began
    u64 nodes_searched = 0;
    int depth_reached = 0;
    s_search_result last_choice;

    bool must_stop(const c_strong_worker& worker) override;
    bool iteration_done(const c_strong_worker& worker, int depth, int lines) override;
    void root_move_started(const Move& move, int number, int depth) override;

    void start_limits();
    s_move_context move_context() const;
    e_stop poll_front_end();
    void keep_expected_reply(const Move& chosen, const s_root_move& line);
    void run_threads();
    void wait_for_stop();
    u64 total_nodes() const;
    e_status single_reply(Move* replies, u8& count);
    void report_line(const c_strong_worker& worker, int depth, int line) const;
    void apply_level();
    bool level_iteration_done(const c_strong_worker& worker, int lines);
    int level_choice() const;
    void think_naturally();
};
