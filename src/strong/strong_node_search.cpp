// The strong search's nodes: pruning before the moves, the moves with their
// reductions and late pruning, and quiescence over captures.
#include <algorithm>
#include <cmath>

#include "board/legal_moves.h"
#include "endgame/endgame.h"
#include "strong/exchange.h"
#include "strong/strong_eval.h"
#include "strong/strong_worker.h"

namespace {

constexpr int reverse_futility_depth = 7;
constexpr int reverse_futility_margin = 80;
constexpr int futility_depth = 6;
constexpr int futility_base = 100, futility_per_depth = 90;
constexpr int late_move_pruning_depth = 6;
constexpr int null_move_least_depth = 3;
// From this depth on, a null move's cut is checked by a search of the node
// itself without null moves near it: in a zugzwang, passing is the one thing
// the side to move cannot do.
constexpr int null_move_verification_depth = 12;
constexpr int quiescence_delta = 200;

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

}  // namespace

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
        ply < null_move_least_ply || !has_non_pawn_material(pos.board) || !pos.has_last_move())
        return false;
    const int r = 3 + depth / 4 + std::min((eval - beta) / 200, 3);
    pos.make_null();
    const int score = -search(-beta, -beta + 1, depth - 1 - r, ply + 1, !cut_node);
    pos.unmake_null();
    if (score < beta || shared.stop.load(std::memory_order_relaxed)) return false;
    if (depth < null_move_verification_depth || null_move_least_ply > 0) return true;
    // The node's own list comes after this search, so its ply records may be used.
    null_move_least_ply = ply + 3 * (depth - r) / 4;
    const int verified = search(beta - 1, beta, depth - r, ply, false);
    null_move_least_ply = 0;
    return verified >= beta;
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
        node.eval = hit ? entry.eval : static_evaluation();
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

// Late move pruning and futility: a quiet move that cannot matter here. Late
// move pruning spares the move of a piece that would be lost where it stands
// to a square where it is safe: a lone threat's answer may be any quiet move.
bool c_strong_worker::skips_quiet(const s_node& node, const Move& m, int quiet_count, int alpha,
                                  s_threats& threats) const {
    if (node.in_check) return false;
    const s_search_features& f = shared.features;
    const int depth = node.depth;
    if (f.futility && !node.pv_node && depth <= futility_depth && !is_mate_score(alpha) &&
        node.eval + futility_base + futility_per_depth * depth <= alpha)
        return true;
    if (!f.late_move_pruning || depth > late_move_pruning_depth ||
        quiet_count < 3 + depth * depth / (node.improving ? 1 : 2))
        return false;
    if (!f.threat_escapes) return true;
    if (!threats.known) {
        threats.pieces = threatened_pieces(pos.board, pos.board.side);
        threats.known = true;
    }
    return !threats.pieces.has(m.from) || static_exchange(pos.board, m) < 0;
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
    if (ply >= strong_max_ply - 1) return static_evaluation();

    s_table_entry entry;
    bool hit;
    int score;
    if (table_decides(node, alpha, beta, entry, hit, score)) return score;
    if (prunes_before_moves(node, beta, score)) return score;
    return search_moves(node, alpha, beta, hit ? entry.move : 0);
}

bool c_strong_worker::prunes_before_moves(const s_node& node, int beta, int& score) {
    if (node.pv_node || node.in_check) return false;
    const int eval = node.eval;
    const int depth = node.depth;
    if (shared.features.reverse_futility && depth <= reverse_futility_depth && !is_mate_score(eval) &&
        !is_mate_score(beta) && eval - reverse_futility_margin * (depth - node.improving) >= beta) {
        score = eval;
        return true;
    }
    if (!null_move_cuts(beta, depth, node.ply, eval, node.cut_node)) return false;
    score = beta;
    return true;
}

int c_strong_worker::search_moves(const s_node& node, int alpha, int beta, u16 table_move) {
    const int ply = node.ply;
    c_keuze_lijst& list = *lists[ply];
    list.fill();
    if (list.count == 0) return node.in_check ? mated_in(ply) : draw_score;
    order_moves(ply, table_move);

    const s_search_features& f = shared.features;
    const int original_alpha = alpha;
    int best = -infinite_score;
    Move best_move{};
    Move quiets_tried[64];
    int quiet_count = 0;
    s_threats threats;
    for (int i = 0; i < list.count; ++i) {
        const Move m = list.moves[pick_next(ply, i)];
        const bool quiet = is_quiet(m);
        const bool checks = m.gives_check();
        if (best > -mate_bound && quiet && !checks && skips_quiet(node, m, quiet_count, alpha, threats)) continue;
        const int extension = f.check_extension && checks && ply < 2 * root_depth ? 1 : 0;
        pos.make(m);
        count_node();
        const int score = move_score(node, m, i, alpha, beta, node.depth - 1 + extension);
        pos.unmake();
        if (shared.stop.load(std::memory_order_relaxed)) return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                best_move = m;
                alpha = score;
                if (node.pv_node) update_pv(ply, m);
                if (score >= beta) {
                    if (quiet) reward_quiet(ply, m, node.depth, quiets_tried, quiet_count);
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

int c_strong_worker::quiescence(int alpha, int beta, int ply) {
    s_ply_state& node = plies[ply];
    node.pv_length = 0;
    if (ply > selective_depth) selective_depth = ply;
    if (shared.stop.load(std::memory_order_relaxed)) return 0;
    const s_search_features& f = shared.features;
    if (f.draws_in_search && pos.repeated()) return draw_score;
    if (f.endgame_tables && pos.board.occupied.popcount() == 2) return draw_score;
    const bool in_check = pos.board.side_in_check();
    if (ply >= strong_max_ply - 1) return in_check ? draw_score : static_evaluation();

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
        stand_pat = hit ? entry.eval : static_evaluation();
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
