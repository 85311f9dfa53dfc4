// What the search player tells a front end while it chooses a move, as plain
// data. The front end hands the player a listener and shows each event in its
// own form (the console's thinking lines, xboard's "post" lines, UCI's info
// lines); the search itself writes nothing. Every event has an empty default,
// so a listener takes only what its front end shows.
#pragma once

#include "board/stelling.h"
#include "board/types.h"
#include "search/score.h"

// The three counters of a choice, in this order.
enum : int { count_moves = 0, count_full_width = 1, count_evaluations = 2, search_count_kinds = 3 };
struct s_search_counts {
    u32 value[search_count_kinds] = {};  // moves generated, of them in full-width lists, static evaluations
};

// The five best-move table figures of a choice, in this order.
enum : int {
    table_probes = 0,
    table_hits = 1,
    table_found = 2,
    table_stores = 3,
    table_stores_nearer = 4,
    table_figure_kinds = 5
};

// One root move as the search orders it before it starts.
struct s_root_entry {
    Move move;
    u8 key = 0;        // its sort class: a change of class starts a new group
    s_score ordering;  // its static ordering score
};

struct s_root_list_report {
    const s_root_entry* entries = nullptr;  // in search order
    int count = 0;
};

// The time the search allows itself for this move.
struct s_budget_report {
    i32 remaining_tenths = 0;  // the clock before the search; below 0 when overdrawn
    u32 budget_tenths = 0;
    u32 moves_to_go = 0;
};

// A root move that has become best (or tied the best after the first iteration).
struct s_root_move_report {
    u8 depth = 0;
    s_search_counts since_previous;  // since the previous root move was scored
    u32 moves_generated = 0;         // since the choice began
    u32 elapsed_ms = 0;              // since the choice began
    s_score score;                   // seen from the side that replies to the root move
    const Move* line = nullptr;      // the root move, then the best replies
    int line_length = 0;
    const c_stelling* root = nullptr;  // the position the line is played from
};

// A completed iteration.
struct s_iteration_report {
    u8 depth = 0;
    s_search_counts counts;  // since the choice began
    s_score best;            // the iteration's best root score, seen from the side that replies
    // The move the iteration ranks first, with its line; no line (length 0)
    // when every root move was known before the iteration.
    s_score score;             // seen from the side to move at the root: a good move scores above 0
    u32 nodes = 0;             // moves generated since the choice began
    u32 elapsed_ms = 0;        // since the choice began
    const Move* pv = nullptr;  // the best line, the move to play first
    int pv_length = 0;
    u8 multipv = 1;     // the line's rank among the best root moves when several are asked for; 1 = the best
    u8 seldepth = 0;    // the deepest ply the iteration reached; 0: not told
    int hashfull = -1;  // thousandths of the table of positions in use; below 0: no table
    // False from a player that keeps none of the counters above: it tells only
    // its lines, from this position.
    bool counted = true;
    const c_stelling* root = nullptr;
};

// An iteration cut by the clock or the front end.
struct s_cut_iteration_report {
    u8 depth = 0;
    s_search_counts counts;
    s_score chosen;  // the score of the move that will be played, seen from the side that replies
};

struct s_search_summary {
    s_search_counts counts;
    u32 elapsed_tenths = 0;
    u32 table[table_figure_kinds] = {};
};

// The root move the search turns to, told now and then for a GUI's display.
struct s_current_move_report {
    u8 depth = 0;
    Move move;
    int number = 0;  // its place in the root's search order, from 1
};

// One of the moves the choice answers, best first.
struct s_reply_report {
    int number = 0;  // 0 for the move to play
    Move move;
    s_score score;  // seen from the side that replies
};

class c_search_report {
public:
    c_search_report() = default;
    c_search_report(const c_search_report&) = delete;
    c_search_report& operator=(const c_search_report&) = delete;
    virtual ~c_search_report() = default;

    // In order: the root list, then (when there is a search) the budget, the
    // root moves and iteration ends, the summary; last the replies.
    virtual void root_list(const s_root_list_report&) {}
    virtual void budget(const s_budget_report&) {}
    virtual void root_move(const s_root_move_report&) {}
    // Every legal root move has a known result: the iteration ends early.
    virtual void all_exact(u8 /*depth*/) {}
    virtual void iteration_done(const s_iteration_report&) {}
    // Now and then during an iteration: the root move being searched.
    virtual void current_move(const s_current_move_report&) {}
    virtual void iteration_cut(const s_cut_iteration_report&) {}
    virtual void summary(const s_search_summary&) {}
    virtual void reply(const s_reply_report&) {}
};
