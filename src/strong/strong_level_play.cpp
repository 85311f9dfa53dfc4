// The strong player at a level: its smaller search, its choice among the
// root lines and its thinking time.
#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "search/process_clock.h"
#include "strong/strong_engine.h"

namespace {

// A person takes a while over a move even when the answer is easy: most of
// the move's even share of the clock (which leaves room for the GUI's delays),
// but no longer than this.
constexpr i32 natural_think_percent = 60;
constexpr i32 natural_think_cap_ms = 8000;
constexpr auto think_poll = std::chrono::milliseconds(5);

}  // namespace

void c_strong_engine::set_level(const s_level_setting& wanted) {
    level_setting = wanted;
    level_setting.elo = bounded_level_elo(wanted.elo);
    // Games against the same opponent differ unless a seed is given.
    while (level_setting.seed == 0)
        level_setting.seed = (static_cast<u64>(std::random_device{}()) << 32) | std::random_device{}();
    level_now = level_limits(level_setting.elo);
}

void c_strong_engine::apply_level() {
    level_line_count = 0;
    shared.multipv = current.multipv;
    if (level_setting.limited) {
        shared.multipv = std::max(current.multipv, level_choice_lines);
        shared.depth_limit = std::min(shared.depth_limit, level_now.depth);
    }
    // Late-move pruning trusts an order made for finding the best move: the
    // escape of an attacked piece may be cut, and a weaker line is then scored
    // as if it won that piece. Lines after the first need their true scores.
    shared.features = chosen_features;
    if (shared.multipv > 1) shared.features.late_move_pruning = false;
    // The levels were calibrated by matches of the player with the shared
    // evaluation: a level plays as that measured player did.
    if (level_setting.limited) shared.features.own_evaluation = false;
}

bool c_strong_engine::level_iteration_done(const c_strong_worker& worker, int lines) {
    // Every line of this depth is complete: they replace the last depth's.
    level_line_count = std::min(lines, level_choice_lines);
    for (int i = 0; i < level_line_count; ++i) {
        level_lines[i].move = worker.root_move(i).move;
        level_lines[i].score = worker.root_move(i).score;
    }
    return total_nodes() < level_now.nodes;
}

int c_strong_engine::level_choice() const {
    if (!level_setting.limited || level_line_count == 0) return -1;
    return choose_level_line(level_lines, level_line_count, level_now.margin, level_setting.seed ^ record.count,
                             position.key);
}

void c_strong_engine::think_naturally() {
    if (!limiter.timed()) return;
    const i32 natural_ms =
        static_cast<i32>(static_cast<long long>(limiter.plan().share_ms) * natural_think_percent / 100);
    // The hard deadline stays the limit, as for any search.
    const i32 until = std::min(limiter.start_ms() + std::min(natural_ms, natural_think_cap_ms), limiter.deadline_ms());
    while (process_clock_ms() < until) {
        const e_stop asked = poll_front_end();
        if (asked != e_stop::none) {
            stopped = asked;
            return;
        }
        std::this_thread::sleep_for(think_poll);
    }
}
