#include "strong/strong_worker.h"

#include <algorithm>

namespace {

constexpr int nodes_between_checks = 2048;
constexpr int first_aspiration_depth = 5;
constexpr int aspiration_delta = 25;

}  // namespace

c_strong_worker::c_strong_worker(s_shared_search& shared_search, int index)
    : shared(shared_search), thread_index(index) {
    for (auto& list : lists) list = std::make_unique<c_keuze_lijst>(&pos.board);
}

void c_strong_worker::prepare(const c_strong_position& root, const Move* moves, int count) {
    pos = root;
    root_move_count = count;
    for (int i = 0; i < count; ++i) {
        root_moves[i] = s_root_move{};
        root_moves[i].move = moves[i];
    }
    for (auto& side : history)
        for (auto& from : side)
            for (int& h : from) h = 0;
    for (auto& piece : counter_moves)
        for (u16& m : piece) m = 0;
    for (s_ply_state& p : plies) p.killers[0] = p.killers[1] = 0;
    node_count = 0;
    published_nodes.store(0, std::memory_order_relaxed);
    depth_done = 0;
    selective_depth = 0;
}

void c_strong_worker::count_node() {
    ++node_count;
    if (node_count % nodes_between_checks != 0) return;
    published_nodes.store(node_count, std::memory_order_relaxed);
    if (sink && sink->must_stop(*this)) shared.stop.store(true, std::memory_order_relaxed);
}

void c_strong_worker::iterate(c_iteration_sink* listener) {
    sink = listener;
    // Helper threads start at staggered depths, so the threads spread out.
    const int first_depth = 1 + (thread_index & 1);
    const int lines = std::min(shared.multipv, root_move_count);
    for (int depth = first_depth; depth <= shared.depth_limit; ++depth) {
        root_depth = depth;
        for (s_root_move& r : root_moves) r.previous_score = r.score;
        for (pv_line = 0; pv_line < lines; ++pv_line) {
            aspiration_search(depth, root_moves[pv_line].previous_score);
            if (shared.stop.load(std::memory_order_relaxed)) break;
        }
        if (shared.stop.load(std::memory_order_relaxed)) break;
        // Each line was searched without the ones before it; a later line may still score higher.
        std::stable_sort(root_moves, root_moves + lines,
                         [](const s_root_move& a, const s_root_move& b) { return a.score > b.score; });
        depth_done = depth;
        published_nodes.store(node_count, std::memory_order_relaxed);
        if (sink && !sink->iteration_done(*this, depth, lines)) break;
    }
    published_nodes.store(node_count, std::memory_order_relaxed);
}

int c_strong_worker::aspiration_search(int depth, int previous) {
    int delta = aspiration_delta;
    int alpha = -infinite_score, beta = infinite_score;
    if (shared.features.aspiration_windows && depth >= first_aspiration_depth && !is_mate_score(previous) &&
        previous > -infinite_score) {
        alpha = std::max(previous - delta, -infinite_score);
        beta = std::min(previous + delta, infinite_score);
    }
    while (true) {
        const int score = root_search(depth, alpha, beta);
        if (shared.stop.load(std::memory_order_relaxed)) return score;
        if (score <= alpha) {
            beta = (alpha + beta) / 2;
            alpha = std::max(score - delta, -infinite_score);
        } else if (score >= beta) {
            beta = std::min(score + delta, infinite_score);
        } else {
            return score;
        }
        delta += delta;
    }
}

// Best first from index from on; moves that did not reach alpha keep their order.
void c_strong_worker::sort_root_moves(int from) {
    std::stable_sort(root_moves + from, root_moves + root_move_count,
                     [](const s_root_move& a, const s_root_move& b) { return a.score > b.score; });
}

int c_strong_worker::root_search(int depth, int alpha, int beta) {
    int best = -infinite_score;
    selective_depth = 0;
    plies[0].pv_length = 0;
    for (int i = pv_line; i < root_move_count; ++i) root_moves[i].score = -infinite_score;
    for (int i = pv_line; i < root_move_count; ++i) {
        s_root_move& r = root_moves[i];
        const int extension = shared.features.check_extension && r.move.gives_check() ? 1 : 0;
        const int new_depth = depth - 1 + extension;
        if (sink) sink->root_move_started(r.move, i + 1, depth);
        pos.make(r.move);
        count_node();
        int score;
        if (i == pv_line) {
            score = -search(-beta, -alpha, new_depth, 1, false);
        } else {
            score = -search(-alpha - 1, -alpha, new_depth, 1, true);
            if (score > alpha && score < beta) score = -search(-beta, -alpha, new_depth, 1, false);
        }
        pos.unmake();
        if (shared.stop.load(std::memory_order_relaxed)) break;
        if (score > best) best = score;
        if (score > alpha || i == pv_line) {
            r.score = score;
            r.pv[0] = r.move;
            const s_ply_state& child = plies[1];
            r.pv_length = 1;
            for (int k = 0; k < child.pv_length && r.pv_length < strong_max_ply; ++k) r.pv[r.pv_length++] = child.pv[k];
        }
        if (score > alpha) alpha = score;
        if (score >= beta) break;
    }
    // A cut iteration still ranks the moves it found better than the first.
    if (!shared.stop.load(std::memory_order_relaxed) || root_moves[pv_line].score > -infinite_score)
        sort_root_moves(pv_line);
    return best;
}

void c_strong_worker::update_pv(int ply, const Move& m) {
    s_ply_state& node = plies[ply];
    node.pv[0] = m;
    node.pv_length = 1;
    if (ply + 1 > strong_max_ply - 1) return;
    const s_ply_state& child = plies[ply + 1];
    for (int k = 0; k < child.pv_length && node.pv_length < strong_max_ply; ++k)
        node.pv[node.pv_length++] = child.pv[k];
}
