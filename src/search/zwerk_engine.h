// The player that chooses its moves by an iterative-deepening alpha-beta
// search. It owns all its search memory; nothing is allocated while it thinks.
#pragma once

#include "game/clock.h"
#include "game/player.h"
#include "search/best_move_table.h"
#include "search/expected_reply.h"
#include "search/leaf.h"
#include "search/list_maker.h"
#include "search/ply.h"
#include "search/search_limiter.h"
#include "search/search_report.h"
#include "search/search_result.h"
#include "search/search_stop.h"

class c_zwerk_engine : public c_engine {
public:
    static constexpr u8 greatest_depth = 15;
    // A depth asked for, brought within greatest_depth; 0 and below give 0
    // (a front end's "no limit").
    static constexpr u8 bounded_depth(long long depth) {
        return depth <= 0 ? 0 : depth > greatest_depth ? greatest_depth : static_cast<u8>(depth);
    }
    // run_steps' answer when the search had to end within an iteration.
    static constexpr i32 code_stopped = -1;

    // Without a clock of the front end's the player keeps a default one of
    // its own; without a listener nobody hears of the search.
    explicit c_zwerk_engine(const c_notatie& game, s_clock* front_end_clock = nullptr,
                            c_search_stop* front_end_stop = nullptr, c_search_report* front_end_report = nullptr);

    e_status choose_move(Move* replies, u8& count) override;
    bool expected_reply(Move& reply) const override;
    bool move_made(const Move& m) override;
    bool move_taken_back() override;

    // A fixed depth (at most greatest_depth) without a clock, for benchmarks;
    // play uses the clock.
    void use_fixed_depth(u8 depth) {
        depth_limit = bounded_depth(depth);
        clock_limited = false;
    }
    const s_search_result& last_search() const { return last_choice; }

private:
    // Tests read and set the internals through this accessor of theirs.
    friend class c_search_probe;

    // The game and the moves of the search path beyond it.
    struct s_line {
        static constexpr int capacity = c_notatie::max_moves + ply_count;
        Move moves[capacity];
        u16 count = 0;
        Square start_en_passant = no_square;
    };

    enum class e_step : u8 { expand, back_up, leave_node };

    // Indices of counters and statistics.
    enum : int { moves_generated = count_moves, full_width_moves = count_full_width, evaluations = count_evaluations };

    u16 irreversible[s_line::capacity];  // line index of each irreversible move, oldest first
    u16 irreversible_count = 0;
    c_stelling position;
    i32 start_clock = 0;
    e_status result = status_no_answer;  // of the last choice; no answer: the root list must be built again
    u8 aspiration = 0;
    s_material material;
    c_lijst_maker maker;
    s_ply plies[ply_count];
    s_score root_scores[list_capacity];  // latest score of each root index, reply view
    move_key root_replies[list_capacity];
    s_score root_ordering[list_capacity];       // the maker's scores of the root list
    Move root_lines[list_capacity][ply_count];  // each root move's latest line, from index root_ply, for the report
    s_root_entry root_view[list_capacity];      // the root list as the listener sees it
    u32 previous[search_count_kinds] = {};      // the counters when the previous root move was scored
    u32 counters[search_count_kinds] = {};
    c_zet_tabel table;
    u32 statistics[table_figure_kinds] = {};
    e_step next_step = e_step::expand;
    s_line line;
    u8 depth_limit = greatest_depth;
    bool clock_limited = true;
    s_clock own_clock;
    s_clock* clock;           // read for the budget, charged with the time used
    c_search_report* report;  // told what the search does; null: nobody listens
    // The running search's limits and the front end's stop; why the last one ended early.
    c_search_limiter limiter;
    e_stop stopped = e_stop::none;
    i32 last_iteration_ms = 0, before_last_iteration_ms = 0;
    c_expected_reply expected;                      // the reply expected to the last choice's move
    s_score iteration_start_scores[list_capacity];  // root scores of the last complete iteration
    s_search_result last_choice;                    // what last_search() shows

    void prepare_root();
    void think();

    // Plays or takes back one move of the search path or of the game on the
    // position, the material record, the line and the irreversible list.
    void play(const Move& m);
    void take_back();

    // The node search. Each step works on the node at ply and may move ply
    // to the child or the parent.
    i32 run_steps();
    // Asked every few thousand steps: the deadline, the node limit, the front end.
    bool must_stop();
    void take_back_path(u8 ply);
    i32 expand(u8& ply);
    i32 back_up(u8& ply);
    i32 leave_node(u8& ply);
    bool known_result(u8 ply, u8 index);
    bool loses_material(u8 ply, u8 index);
    void mark_repetition(s_move_list& list);
    void promote_killer(s_ply& node);
    static void copy_pv(Move* node_pv, const Move* child_pv, int start_ply);
    void refill_full(s_ply& node);
    void report_root_move(u8 index, s_score score);
    void keep_root_line(u8 index);

    // What the listener hears.
    void report_root_list();
    void report_root_move_line(u8 index, s_score score);
    void report_budget(u32 budget, u32 moves_to_go) const;
    void report_cut(s_score chosen) const;
    void report_summary(u32 elapsed) const;

    void evaluate_into(s_result& into, s_score lower, s_score upper) {
        evaluate_leaf(position, material, score_key(lower), score_key(upper), into, counters[evaluations]);
    }
    void note_exact(s_ply& node, u8 index, s_score score);
    bool descend(u8& ply, u8 index);
    void build_child_list(u8 ply, u8 index);
    void prepare_iteration(u8 depth);
    void clear_for_choice();
    bool another_iteration(i32 elapsed_ms) const;
    void keep_expected_reply(u8 index);
    u8 last_depth() const;
    void finish_cut_iteration();
    void report_iteration() const;
    s_search_counts counts() const;
};
