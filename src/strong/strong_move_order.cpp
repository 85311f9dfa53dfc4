// The strong search's move ordering: the table's move, captures by victim
// and exchange, killers, counter moves, then quiet moves by their history.
#include <algorithm>
#include <cstdlib>

#include "strong/exchange.h"
#include "strong/strong_worker.h"

namespace {

constexpr int history_limit = 16384;

// Ordering classes, best first; quiet moves are ordered by history below them.
constexpr int order_table_move = 1 << 30;
constexpr int order_good_capture = 1 << 28;
constexpr int order_killer = 1 << 27;
constexpr int order_counter = (1 << 27) - 2;
constexpr int order_bad_capture = -(1 << 28);

// Most valuable victim, least valuable attacker.
int victim_order(const Move& m) {
    const int victim = m.captured_type() == en_passant_marker ? pawn : m.captured_type();
    return exchange_value[victim] * 8 - m.moving_type() + (m.is_promotion() ? exchange_value[m.promoted_type()] : 0);
}

}  // namespace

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
