// One thread of the strong search: a recursive principal-variation search
// with its own position, move lists and ordering tables. Threads share only
// the transposition table and the stop flag.
#pragma once

#include <atomic>
#include <memory>

#include "board/keuze_lijst.h"
#include "strong/search_features.h"
#include "strong/strong_eval.h"
#include "strong/strong_position.h"
#include "strong/strong_score.h"
#include "strong/transposition_table.h"

constexpr int strong_max_depth = 100;

// A move that changes no material: neither a capture nor a promotion.
inline bool is_quiet(const Move& m) { return !m.is_capture() && !m.is_promotion(); }

// What every thread of one search shares.
struct s_shared_search {
    c_transposition_table* table = nullptr;
    s_search_features features;
    std::atomic<bool> stop{false};
    int depth_limit = strong_max_depth;
    int multipv = 1;
};

struct s_root_move {
    Move move;
    int score = -infinite_score;           // this iteration's; -infinite_score: not better than alpha
    int previous_score = -infinite_score;  // the last complete iteration's
    int pv_length = 0;
    Move pv[strong_max_ply];
};

class c_strong_worker;

// The main thread's listener: decides when to stop and hears each iteration.
class c_iteration_sink {
public:
    virtual ~c_iteration_sink() = default;
    // Asked every few thousand nodes.
    virtual bool must_stop(const c_strong_worker& worker) = 0;
    // After each completed iteration, with the number of lines searched
    // (the root moves ranked first); false: start no further one.
    virtual bool iteration_done(const c_strong_worker& worker, int depth, int lines) = 0;
    // Before each root move is searched: its place from 1 and the iteration's depth.
    virtual void root_move_started(const Move& move, int number, int depth) = 0;
};

class c_strong_worker {
public:
    c_strong_worker(s_shared_search& shared, int index);
    c_strong_worker(const c_strong_worker&) = delete;
    c_strong_worker& operator=(const c_strong_worker&) = delete;

    // The root position and its legal moves, the ordering tables cleared.
    void prepare(const c_strong_position& root, const Move* moves, int count);
    // Iterative deepening until the stop flag, the depth limit or the sink ends it.
    void iterate(c_iteration_sink* sink);

    u64 nodes() const { return published_nodes.load(std::memory_order_relaxed); }
    int completed_depth() const { return depth_done; }
    int seldepth() const { return selective_depth; }
    int root_count() const { return root_move_count; }
    const s_root_move& root_move(int i) const { return root_moves[i]; }

private:
    // What one node of search() knows before its moves are tried.
    struct s_node {
        int depth = 0;
        int ply = 0;
        bool pv_node = false;
        bool cut_node = false;
        bool in_check = false;
        bool improving = false;
        int eval = 0;  // the static evaluation, or the table's better guess; -infinite_score in check
    };

    // The side to move's pieces that stand to be won, worked out once a
    // node first needs them.
    struct s_threats {
        bool known = false;
        c_bitbord pieces;
    };

    struct s_ply_state {
        Move pv[strong_max_ply];
        int pv_length = 0;
        u16 killers[2] = {};
        int static_eval = 0;
        int scores[c_keuze_lijst::capacity];
    };

    s_shared_search& shared;
    const int thread_index;
    c_strong_position pos;
    std::unique_ptr<c_keuze_lijst> lists[strong_max_ply + 1];
    s_ply_state plies[strong_max_ply + 1];
    int history[2][64][64];
    u16 counter_moves[16][64];
    s_root_move root_moves[c_keuze_lijst::capacity];
    int root_move_count = 0;
    int pv_line = 0;  // the MultiPV line being searched: root moves before it are done
    u64 node_count = 0;
    std::atomic<u64> published_nodes{0};
    c_iteration_sink* sink = nullptr;
    int depth_done = 0;
    int selective_depth = 0;
    int root_depth = 0;
    int null_move_least_ply = 0;  // while a null move's cut is verified: no null move before this ply

    int aspiration_search(int depth, int previous);
    int root_search(int depth, int alpha, int beta);
    int search(int alpha, int beta, int depth, int ply, bool cut_node);
    // Reverse futility and the null move: a score that ends a quiet node
    // before its moves are tried, or false.
    bool prunes_before_moves(const s_node& node, int beta, int& score);
    // The node's moves, best first as ordered, stored in the table at the end.
    int search_moves(const s_node& node, int alpha, int beta, u16 table_move);
    int quiescence(int alpha, int beta, int ply);
    // A score that ends the node before its moves are searched, or
    // -infinite_score: draws, mate distance, endgame tables.
    int early_score(int& alpha, int& beta, int ply, bool& tables_exact);
    bool null_move_cuts(int beta, int depth, int ply, int eval, bool cut_node);
    // Probes the table and sets the node's evaluation; true with the score
    // when the table's bound already decides the node.
    bool table_decides(s_node& node, int alpha, int beta, s_table_entry& entry, bool& hit, int& score);
    // The score of move number i, already made: the first move with the full
    // window, the others with a null window, reduced when late and quiet.
    int move_score(const s_node& node, const Move& m, int i, int alpha, int beta, int new_depth);
    // A quiet move not worth searching here: late among the quiet moves, or
    // too far below alpha. threatened: the side to move's pieces that
    // can be won, found when first needed.
    bool skips_quiet(const s_node& node, const Move& m, int quiet_count, int alpha, s_threats& threats) const;
    void store_node(const s_node& node, int best, int original_alpha, int beta, const Move& best_move);
    void order_moves(int ply, u16 table_move);
    void order_captures(int ply);
    int pick_next(int ply, int from);
    void reward_quiet(int ply, const Move& m, int depth, const Move* tried, int tried_count);
    void update_pv(int ply, const Move& m);
    void count_node();
    int static_evaluation() const { return strong_evaluate(pos.board, shared.features.own_evaluation); }
    void sort_root_moves(int from);
};
