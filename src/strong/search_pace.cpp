#include "strong/search_pace.h"

#include <algorithm>

namespace {

constexpr i64 percent = 100;
// The soft limit before any scaling, in percent of the move's share. The
// iterations of this search grow about twofold, so that one started before
// this point ends, on average, near the share.
constexpr i64 soft_share_percent = 65;
// A best move that has held for more than two iterations in a row is
// probably right: each further iteration takes 8% off, down to 60%.
constexpr int free_held_iterations = 2;
constexpr int held_step_percent = 8;
constexpr int least_held_percent = 60;
// A change of the best move adds 60% to the time, fading by half with
// every iteration after it: a search that keeps changing its mind goes on.
constexpr int change_weight = 100;
constexpr int instability_per_change_percent = 60;
// A falling score asks for more time, a rising one for a little less: 1% for
// each centipawn of fall, the mean of the falls since the earlier iterations
// and since the last move's search. Mates and won endings are no measure.
constexpr int score_bound = 1000;
constexpr int least_falling_percent = 85;
constexpr int most_falling_percent = 160;
// The first move out of the book meets a position the player has not seen:
// its thinking may lay the plan for the moves after it.
constexpr int out_of_book_percent = 150;

int bounded_score(int score) { return std::clamp(score, -score_bound, score_bound); }

}  // namespace

void c_search_pace::start(const s_time_plan& plan, const s_move_context& context) {
    limits = plan;
    game = context;
    iterations = 0;
    best_move = 0;
    iterations_held = 0;
    changes_percent = 0;
    average_score = reference_score = last_score = 0;
    last_end_ms = last_iteration_ms = before_last_iteration_ms = 0;
}

bool c_search_pace::another_iteration(const s_iteration_news& news) {
    const int score = bounded_score(news.score);
    changes_percent /= 2;
    if (iterations == 0) {
        average_score = score;
    } else if (news.best_move == best_move) {
        ++iterations_held;
    } else {
        iterations_held = 0;
        changes_percent += change_weight;
    }
    // The fall is measured against the iterations before this one.
    reference_score = average_score;
    average_score = (average_score + score) / 2;
    last_score = score;
    best_move = news.best_move;
    ++iterations;
    before_last_iteration_ms = last_iteration_ms;
    last_iteration_ms = news.elapsed_ms - last_end_ms;
    last_end_ms = news.elapsed_ms;
    // Under a fixed time a move what is not spent is lost: the search goes on
    // to its limit, and a cut iteration may still find a better move.
    if (limits.fixed_time) return news.elapsed_ms < limits.hard_limit_ms;
    if (news.elapsed_ms >= soft_limit_ms()) return false;
    return next_iteration_fits(news.elapsed_ms, last_iteration_ms, before_last_iteration_ms, limits.hard_limit_ms);
}

i32 c_search_pace::soft_limit_ms() const {
    if (limits.fixed_time) return limits.hard_limit_ms;
    i64 soft = static_cast<i64>(limits.share_ms) * soft_share_percent / percent;
    soft = soft * held_percent() / percent;
    soft = soft * instability_percent() / percent;
    soft = soft * falling_percent() / percent;
    if (game.first_out_of_book) soft = soft * out_of_book_percent / percent;
    return static_cast<i32>(std::min<i64>(soft, limits.hard_limit_ms));
}

int c_search_pace::held_percent() const {
    const int cut = std::max(iterations_held - free_held_iterations, 0) * held_step_percent;
    return std::max(static_cast<int>(percent) - cut, least_held_percent);
}

int c_search_pace::instability_percent() const {
    return static_cast<int>(percent) + changes_percent * instability_per_change_percent / change_weight;
}

int c_search_pace::falling_percent() const {
    if (iterations < 2) return static_cast<int>(percent);
    const int iteration_fall = reference_score - last_score;
    const int move_fall = game.previous_score_known ? bounded_score(game.previous_score) - last_score : iteration_fall;
    return std::clamp(static_cast<int>(percent) + (iteration_fall + move_fall) / 2, least_falling_percent,
                      most_falling_percent);
}
