#include "strong/strong_worker.h"

#include <algorithm>
#include <cmath>

#include "board/legal_moves.h"
#include "endgame/endgame.h"
#include "strong/exchange.h"
#include "strong/strong_eval.h"

namespace {

constexpr int nodes_between_checks = 2048;
constexpr int first_aspiration_depth = 5;
constexpr int aspiration_delta = 25;

constexpr int reverse_futility_depth = 7;
constexpr int reverse_futility_margin = 80;
constexpr int futility_depth = 6;
constexpr int futility_base = 100, futility_per_depth = 90;
constexpr int late_move_pruning_depth = 6;
constexpr int null_move_least_depth = 3;
constexpr int quiescence_delta = 200;
constexpr int history_limit = 16384;

// Ordering classes, best first; quiet moves are ordered by history below them.
constexpr int order_table_move = 1 << 30;
constexpr int order_good_capture = 1 << 28;
constexpr int order_killer = 1 << 27;
constexpr int order_counter = (1 << 27) - 2;
constexpr int order_bad_capture = -(1 << 28);

// Late move reductions by depth and move number, from their logarithms.
struct c_reductions {
    u8 by[64][64];
    c_reductions() : by() {
        for (int d = 1; d < 64; ++d)
            for (int n = 1; n < 64; ++n) by[d][n] = static_cast<u8>(0.75 + std::log(d) * std::log(n) / 2.25);
    }
};
const c_reductions reductions;

int reduction(int depth, int move_number) { return reductions.by[std::min(depth, 63)][std::min(move_number, 63)]; }

bool is_quiet(const Move& m) { return !m.is_capture() && !m.is_promotion(); }

// Most valuable victim, least valuable attacker.
int victim_order(const Move& m) {
    const int victim = m.captured_type() == en_passant_marker ? pawn : m.captured_type();
    return exchange_value[victim] * 8 - m.moving_type() + (m.is_promotion() ? exchange_value[m.promoted_type()] : 0);
}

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

int c_strong_worker::early_score(int& alpha, int& beta, int ply, bool& tables_exact) {
    tables_exact = false;
    const s_search_features& f = shared.features;
    if (f.draws_in_search) {
        if (pos.repeated()) return draw_score;
        // A mate on the hundredth move still counts as a mate.
        if (pos.reversible_count() >= 100)
            return pos.board.side_in_check() && count_legal_moves(pos.board) == 0 ? mated_in(ply) : draw_score;
    }
    // Mate distance: no line from here can do better than a mate now.
    alpha = std::max(alpha, mated_in(ply));
    beta = std::min(beta, mate_in(ply + 1));
    if (alpha >= beta) return alpha;
    if (f.endgame_tables && pos.board.occupied.popcount() <= 3) {
        if (pos.board.occupied.popcount() == 2) return draw_score;
        const i8 v = probe_endgame(pos.board);
        if (v != 0 && v != table_no_information) {
            tables_exact = true;
            if (v >= table_decided) return mate_in(ply + 255 - 2 * v);
            if (v <= -table_decided) return mated_in(ply + 254 + 2 * v);
            return draw_score;
        }
    }
    return -infinite_score;
}

bool c_strong_worker::null_move_cuts(int beta, int depth, int ply, int eval, bool cut_node) {
    if (!shared.features.null_move || depth < null_move_least_depth || eval < beta || is_mate_score(beta) ||
        !has_non_pawn_material(pos.board) || !pos.has_last_move())
        return false;
    const int r = 3 + depth / 4 + std::min((eval - beta) / 200, 3);
    pos.make_null();
    const int score = -search(-beta, -beta + 1, depth - 1 - r, ply + 1, !cut_node);
    pos.unmake_null();
    return score >= beta && !shared.stop.load(std::memory_order_relaxed);
}

bool c_strong_worker::table_decides(s_node& node, int alpha, int beta, s_table_entry& entry, bool& hit, int& score) {
    hit = shared.features.transposition_table && shared.table->probe(pos.key, entry);
    const int table_score = hit ? score_from_table(entry.score, node.ply) : 0;
    if (hit && !node.pv_node && entry.depth >= node.depth &&
        (entry.bound == e_bound::exact || (entry.bound == e_bound::lower && table_score >= beta) ||
         (entry.bound == e_bound::upper && table_score <= alpha))) {
        score = table_score;
        return true;
    }
    node.in_check = pos.board.side_in_check();
    node.eval = -infinite_score;
    if (!node.in_check) {
        node.eval = hit ? entry.eval : strong_evaluate(pos.board);
        // The table's bound is a better guess than the static evaluation where it points the right way.
        if (hit && (entry.bound == e_bound::exact || (entry.bound == e_bound::lower && table_score > node.eval) ||
                    (entry.bound == e_bound::upper && table_score < node.eval)))
            node.eval = table_score;
    }
    const int ply = node.ply;
    plies[ply].static_eval = node.in_check ? -infinite_score : (hit ? entry.eval : node.eval);
    node.improving = !node.in_check && ply >= 2 && plies[ply].static_eval > plies[ply - 2].static_eval;
    return false;
}

int c_strong_worker::move_score(const s_node& node, const Move& m, int i, int alpha, int beta, int new_depth) {
    const int ply = node.ply;
    if (i == 0) return -search(-beta, -alpha, new_depth, ply + 1, !node.pv_node && !node.cut_node);
    const s_search_features& f = shared.features;
    int r = 0;
    if (f.late_move_reductions && node.depth >= 3 && i >= (node.pv_node ? 3 : 1) && is_quiet(m)) {
        r = reduction(node.depth, i + 1) + !node.improving - node.pv_node + node.cut_node;
        if (f.history) r -= history[pos.board.side ^ 1][m.from][m.to] / 8192;
        r = std::clamp(r, 0, new_depth - 1);
    }
    int score = -search(-alpha - 1, -alpha, new_depth - r, ply + 1, true);
    if (score > alpha && r > 0) score = -search(-alpha - 1, -alpha, new_depth, ply + 1, !node.cut_node);
    if (score > alpha && score < beta) score = -search(-beta, -alpha, new_depth, ply + 1, false);
    return score;
}

void c_strong_worker::store_node(const s_node& node, int best, int original_alpha, int beta, const Move& best_move) {
    if (!shared.features.transposition_table) return;
    s_table_entry e;
    e.move = best_move.value() != 0 ? pack_move(best_move) : 0;
    e.score = static_cast<i16>(score_to_table(best, node.ply));
    const int static_eval = plies[node.ply].static_eval;
    e.eval = static_cast<i16>(static_eval > -infinite_score ? static_eval : 0);
    e.depth = static_cast<u8>(node.depth);
    e.bound = best >= beta ? e_bound::lower : best > original_alpha ? e_bound::exact : e_bound::upper;
    shared.table->store(pos.key, e);
}

// Late move pruning and futility: a quiet move that cannot matter here.
bool c_strong_worker::skips_quiet(const s_node& node, int quiet_count, int alpha) const {
    if (node.in_check) return false;
    const s_search_features& f = shared.features;
    const int depth = node.depth;
    if (f.late_move_pruning && depth <= late_move_pruning_depth &&
        quiet_count >= 3 + depth * depth / (node.improving ? 1 : 2))
        return true;
    return f.futility && !node.pv_node && depth <= futility_depth && !is_mate_score(alpha) &&
           node.eval + futility_base + futility_per_depth * depth <= alpha;
}

int c_strong_worker::search(int alpha, int beta, int depth, int ply, bool cut_node) {
    if (depth <= 0) return quiescence(alpha, beta, ply);
    s_node node;
    node.depth = depth;
    node.ply = ply;
    node.pv_node = beta - alpha > 1;
    node.cut_node = cut_node;
    plies[ply].pv_length = 0;
    if (ply > selective_depth) selective_depth = ply;
    if (shared.stop.load(std::memory_order_relaxed)) return 0;
    bool tables_exact;
    const int early = early_score(alpha, beta, ply, tables_exact);
    if (early > -infinite_score) return early;
    if (ply >= strong_max_ply - 1) return strong_evaluate(pos.board);

    s_table_entry entry;
    bool hit;
    int table_score;
    if (table_decides(node, alpha, beta, entry, hit, table_score)) return table_score;
    const s_search_features& f = shared.features;
    const int eval = node.eval;
    if (!node.pv_node && !node.in_check) {
        if (f.reverse_futility && depth <= reverse_futility_depth && !is_mate_score(eval) && !is_mate_score(beta) &&
            eval - reverse_futility_margin * (depth - node.improving) >= beta)
            return eval;
        if (null_move_cuts(beta, depth, ply, eval, cut_node)) return beta;
    }

    c_keuze_lijst& list = *lists[ply];
    list.fill();
    if (list.count == 0) return node.in_check ? mated_in(ply) : draw_score;
    order_moves(ply, hit ? entry.move : 0);

    const int original_alpha = alpha;
    int best = -infinite_score;
    Move best_move{};
    Move quiets_tried[64];
    int quiet_count = 0;
    for (int i = 0; i < list.count; ++i) {
        const Move m = list.moves[pick_next(ply, i)];
        const bool quiet = is_quiet(m);
        const bool checks = m.gives_check();
        if (best > -mate_bound && quiet && !checks && skips_quiet(node, quiet_count, alpha)) continue;
        const int extension = f.check_extension && checks && ply < 2 * root_depth ? 1 : 0;
        pos.make(m);
        count_node();
        const int score = move_score(node, m, i, alpha, beta, depth - 1 + extension);
        pos.unmake();
        if (shared.stop.load(std::memory_order_relaxed)) return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                best_move = m;
                alpha = score;
                if (node.pv_node) update_pv(ply, m);
                if (score >= beta) {
                    if (quiet) reward_quiet(ply, m, depth, quiets_tried, quiet_count);
                    break;
                }
            }
        }
        if (quiet && quiet_count < 64) quiets_tried[quiet_count++] = m;
    }
    if (best == -infinite_score) best = alpha;  // every move was pruned: the node fails low
    store_node(node, best, original_alpha, beta, best_move);
    return best;
}

void c_strong_worker::order_moves(int ply, u16 table_move) {
    const c_keuze_lijst& list = *lists[ply];
    s_ply_state& node = plies[ply];
    const s_search_features& f = shared.features;
    const Color me = pos.board.side;
    u16 counter = 0;
    if (f.counter_moves && pos.has_last_move()) {
        const Move& last = pos.last_move();
        counter = counter_moves[pos.board.board[last.to]][last.to];
    }
    for (int i = 0; i < list.count; ++i) {
        const Move& m = list.moves[i];
        int& score = node.scores[i];
        if (same_move(table_move, m)) {
            score = order_table_move;
        } else if (!is_quiet(m)) {
            const bool good = !f.exchange_pruning || static_exchange(pos.board, m) >= 0;
            score = (good ? order_good_capture : order_bad_capture) + victim_order(m);
        } else if (f.killers && same_move(node.killers[0], m)) {
            score = order_killer;
        } else if (f.killers && same_move(node.killers[1], m)) {
            score = order_killer - 1;
        } else if (same_move(counter, m)) {
            score = order_counter;
        } else {
            score = f.history ? history[me][m.from][m.to] : 0;
        }
    }
}

// Selection sort, one step: the best remaining move to index from.
int c_strong_worker::pick_next(int ply, int from) {
    c_keuze_lijst& list = *lists[ply];
    int* scores = plies[ply].scores;
    int best = from;
    for (int i = from + 1; i < list.count; ++i)
        if (scores[i] > scores[best]) best = i;
    if (best != from) {
        std::swap(list.moves[best], list.moves[from]);
        std::swap(scores[best], scores[from]);
    }
    return from;
}

void c_strong_worker::reward_quiet(int ply, const Move& m, int depth, const Move* tried, int tried_count) {
    s_ply_state& node = plies[ply];
    const s_search_features& f = shared.features;
    const u16 packed = pack_move(m);
    if (f.killers && node.killers[0] != packed) {
        node.killers[1] = node.killers[0];
        node.killers[0] = packed;
    }
    if (f.counter_moves && pos.has_last_move()) {
        const Move& last = pos.last_move();
        counter_moves[pos.board.board[last.to]][last.to] = packed;
    }
    if (!f.history) return;
    const Color me = pos.board.side;
    const int bonus = std::min(depth * depth * 16, 1200);
    // Gravity: an entry moves towards the bonus and never past the limit.
    auto adjust = [&](const Move& q, int b) {
        int& h = history[me][q.from][q.to];
        h += b - h * std::abs(b) / history_limit;
    };
    adjust(m, bonus);
    for (int i = 0; i < tried_count; ++i) adjust(tried[i], -bonus);
}

void c_strong_worker::order_captures(int ply) {
    c_keuze_lijst& list = *lists[ply];
    int* scores = plies[ply].scores;
    for (int i = 0; i < list.count; ++i) scores[i] = victim_order(list.moves[i]);
}

int c_strong_worker::quiescence(int alpha, int beta, int ply) {
    s_ply_state& node = plies[ply];
    node.pv_length = 0;
    if (ply > selective_depth) selective_depth = ply;
    if (shared.stop.load(std::memory_order_relaxed)) return 0;
    const s_search_features& f = shared.features;
    if (f.draws_in_search && pos.repeated()) return draw_score;
    if (f.endgame_tables && pos.board.occupied.popcount() == 2) return draw_score;
    const bool in_check = pos.board.side_in_check();
    if (ply >= strong_max_ply - 1) return in_check ? draw_score : strong_evaluate(pos.board);

    s_table_entry entry;
    const bool hit = f.transposition_table && shared.table->probe(pos.key, entry);
    if (hit) {
        const int table_score = score_from_table(entry.score, ply);
        if (entry.bound == e_bound::exact || (entry.bound == e_bound::lower && table_score >= beta) ||
            (entry.bound == e_bound::upper && table_score <= alpha))
            return table_score;
    }
    int best = -infinite_score;
    int stand_pat = -infinite_score;
    if (!in_check) {
        stand_pat = hit ? entry.eval : strong_evaluate(pos.board);
        if (stand_pat >= beta) return stand_pat;
        if (stand_pat > alpha) alpha = stand_pat;
        best = stand_pat;
    }
    c_keuze_lijst& list = *lists[ply];
    list.fill();
    if (list.count == 0) return in_check ? mated_in(ply) : draw_score;
    order_captures(ply);
    for (int i = 0; i < list.count; ++i) {
        const Move m = list.moves[pick_next(ply, i)];
        if (!in_check) {
            if (is_quiet(m)) break;  // captures and promotions come first in the order
            if (m.is_promotion() && m.promoted_type() != queen && !m.is_capture()) continue;
            const int victim = m.captured_type() == en_passant_marker ? pawn : m.captured_type();
            if (!m.is_promotion() && stand_pat + exchange_value[victim] + quiescence_delta <= alpha) continue;
            // A losing capture that gives check may still mate.
            if (f.exchange_pruning && !m.gives_check() && static_exchange(pos.board, m) < 0) continue;
        }
        pos.make(m);
        count_node();
        const int score = -quiescence(-beta, -alpha, ply + 1);
        pos.unmake();
        if (shared.stop.load(std::memory_order_relaxed)) return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                alpha = score;
                update_pv(ply, m);
                if (score >= beta) break;
            }
        }
    }
    return best;
}
