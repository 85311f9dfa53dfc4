#include "control/position_analysis.h"

#include <algorithm>
#include <new>
#include <thread>

#include "search/process_clock.h"
#include "strong/strong_engine.h"

namespace {

// The front end's watch with a deadline of the analyst's own: the time is up
// like a "move now", Ctrl-C abandons.
class c_deadline_stop final : public c_search_stop {
public:
    c_deadline_stop(c_search_stop* front_end, i32 deadline) : outer(front_end), deadline_ms(deadline) {}
    e_stop poll() override {
        if (outer) {
            const e_stop asked = outer->poll();
            if (asked == e_stop::abandon) abandoned = true;
            if (asked != e_stop::none) return e_stop::abandon;
        }
        if (deadline_ms != 0 && process_clock_ms() >= deadline_ms) return e_stop::move_now;
        return e_stop::none;
    }
    bool abandoned = false;

private:
    c_search_stop* outer;
    i32 deadline_ms;
};

// A score of the strong player (the side to move's view, mates in plies) as
// an evaluation from White's side.
s_evaluation white_view(int score, Color side) {
    s_evaluation e;
    const int sign = side == white ? 1 : -1;
    if (score >= mate_bound || score <= -mate_bound) {
        const int plies = score > 0 ? mate_score - score : mate_score + score;
        const int moves = std::max(1, (plies + 1) / 2);
        e.mate = (score > 0 ? moves : -moves) * sign;
    } else {
        e.centipawns = score * sign;
    }
    return e;
}

}  // namespace

int processor_cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

s_evaluation mated_evaluation(Color mated_side) {
    s_evaluation e;
    e.final = true;
    e.mate = mated_side == white ? -1 : 1;
    e.centipawns = 0;
    return e;
}

s_evaluation evaluation_before(const s_evaluation& after, Color mover) {
    s_evaluation e = after;
    e.final = false;
    if (after.final && after.mate != 0) {
        e.mate = after.mate > 0 ? 1 : -1;
    } else if ((after.mate > 0 && mover == white) || (after.mate < 0 && mover == black)) {
        e.mate += after.mate > 0 ? 1 : -1;
    }
    return e;
}

c_position_analyst::c_position_analyst(const s_analysis_budget& wanted) : chosen(wanted) {
    const c_notatie start;
    engine.reset(new (std::nothrow) c_strong_engine(start));
    if (!engine) return;
    s_strong_settings settings;
    settings.hash_mib = chosen.hash_mib;
    settings.threads = chosen.threads;
    engine->configure(settings);
    engine->use_fixed_depth(chosen.depth > 0 ? std::min(chosen.depth, strong_max_depth) : strong_max_depth);
}

c_position_analyst::~c_position_analyst() = default;

s_analysis c_position_analyst::analyse(const c_notatie& game, c_search_stop* stop) {
    s_analysis answer;
    abandoned = false;
    const i32 deadline = chosen.depth > 0 ? 0 : process_clock_ms() + std::max(1, chosen.move_time_ms);
    c_deadline_stop watch(stop, deadline);
    engine->take_up(game, nullptr, &watch, nullptr);
    Move replies[1];
    u8 count = 1;
    const e_status status = engine->choose_move(replies, count);
    abandoned = watch.abandoned;
    if (status == status_no_answer || count == 0) return answer;
    const Color side = engine->record.count % 2 == 0 ? game.side : static_cast<Color>(1 - game.side);
    answer.searched = true;
    answer.best = replies[0];
    answer.line[0] = replies[0];
    answer.line_length = 1;
    answer.forced = status == status_single_move;
    if (answer.forced) return answer;
    const s_root_move& best = engine->main_worker().root_move(0);
    const int score = best.score > -infinite_score ? best.score : best.previous_score;
    answer.evaluation = white_view(score > -infinite_score ? score : draw_score, side);
    answer.line_length = std::clamp(best.pv_length, 1, analysis_line_length);
    std::copy(best.pv, best.pv + answer.line_length, answer.line);
    answer.line[0] = replies[0];
    answer.depth = engine->last_depth();
    return answer;
}
