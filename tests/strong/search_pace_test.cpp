#include "strong/search_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

s_time_plan clock_plan(i32 share_ms, i32 hard_limit_ms) {
    s_time_plan plan;
    plan.share_ms = share_ms;
    plan.hard_limit_ms = hard_limit_ms;
    plan.soft_limit_ms = share_ms / 2;
    return plan;
}

s_time_plan fixed_plan(i32 time_ms) {
    s_time_plan plan = clock_plan(time_ms, time_ms);
    plan.fixed_time = true;
    plan.soft_limit_ms = time_ms;
    return plan;
}

s_move_context out_of_book() {
    s_move_context context;
    context.first_out_of_book = true;
    return context;
}

s_move_context after_a_search_that_scored(int score) {
    s_move_context context;
    context.previous_score_known = true;
    context.previous_score = score;
    return context;
}

struct s_pace_case {
    const char* search;
    s_time_plan plan;
    s_move_context context;
    std::vector<s_iteration_news> iterations;  // elapsed ms, best move, score
    i32 soft_limit_ms;
    bool another;  // the answer after the last iteration
};

// A share of 1000 ms gives a soft limit of 650 ms before scaling; the hard
// limit is 4000 ms unless the case says otherwise.
TEST(SearchPace, EachIterationScalesTheSoftLimit) {
    const s_time_plan share_1000 = clock_plan(1000, 4000);
    const s_pace_case cases[] = {
        {"one iteration", share_1000, {}, {{10, 1, 0}}, 650, true},
        {"the best move held for seven iterations: 60%",
         share_1000,
         {},
         {{10, 1, 0}, {20, 1, 0}, {30, 1, 0}, {40, 1, 0}, {50, 1, 0}, {60, 1, 0}, {70, 1, 0}, {80, 1, 0}},
         390,
         true},
        {"held for four: 84%", share_1000, {}, {{10, 1, 0}, {20, 1, 0}, {30, 1, 0}, {40, 1, 0}, {50, 1, 0}}, 546, true},
        {"the best move changed in the last iteration: 160%",
         share_1000,
         {},
         {{10, 1, 0}, {20, 1, 0}, {30, 2, 0}},
         1040,
         true},
        {"changed an iteration before: 130%",
         share_1000,
         {},
         {{10, 1, 0}, {20, 1, 0}, {30, 2, 0}, {40, 2, 0}},
         845,
         true},
        {"changed twice in a row: 190%", share_1000, {}, {{10, 1, 0}, {20, 2, 0}, {30, 3, 0}}, 1235, true},
        {"the score fell 40 cp: 140%", share_1000, {}, {{10, 1, 0}, {20, 1, 0}, {30, 1, -40}}, 910, true},
        {"the score fell 300 cp: at most 160%", share_1000, {}, {{10, 1, 0}, {20, 1, 0}, {30, 1, -300}}, 1040, true},
        {"the score rose: at least 85%", share_1000, {}, {{10, 1, 0}, {20, 1, 0}, {30, 1, 40}}, 552, true},
        {"a mate found is no rise beyond 1000 cp", share_1000, {}, {{10, 1, 0}, {20, 1, 31990}}, 552, true},
        {"100 cp below the last move's search: 150%",
         share_1000,
         after_a_search_that_scored(100),
         {{10, 1, 0}, {20, 1, 0}},
         975,
         true},
        {"the first move out of the book: 150%", share_1000, out_of_book(), {{10, 1, 0}}, 975, true},
        {"never past the hard limit", clock_plan(1000, 700), out_of_book(), {{10, 1, 0}, {20, 2, 0}}, 700, true},
        {"the soft limit passed", share_1000, {}, {{10, 1, 0}, {700, 1, 0}}, 650, false},
        {"the next iteration would end at 1050 ms, within 1200",
         clock_plan(1000, 1200),
         {},
         {{150, 1, 0}, {450, 1, 0}},
         650,
         true},
        {"the next iteration would be cut at 1000 ms",
         clock_plan(1000, 1000),
         {},
         {{150, 1, 0}, {450, 1, 0}},
         650,
         false},
        {"a fixed time goes on to its limit", fixed_plan(950), {}, {{10, 1, 0}, {600, 1, 0}}, 950, true},
        {"a fixed time at its limit", fixed_plan(950), {}, {{10, 1, 0}, {950, 1, 0}}, 950, false},
        {"nothing to think with", clock_plan(0, 2), {}, {{1, 1, 0}}, 0, false},
    };
    for (const s_pace_case& c : cases) {
        c_search_pace pace;
        pace.start(c.plan, c.context);
        bool another = true;
        for (const s_iteration_news& news : c.iterations) another = pace.another_iteration(news);
        EXPECT_EQ(pace.soft_limit_ms(), c.soft_limit_ms) << c.search;
        EXPECT_EQ(another, c.another) << c.search;
    }
}

// At a ponder hit the limits are replaced and what the iterations found stays.
TEST(SearchPace, ReplanKeepsTheIterations) {
    c_search_pace pace;
    pace.start(clock_plan(1000, 4000), {});
    for (const s_iteration_news& news : {s_iteration_news{10, 1, 0}, s_iteration_news{20, 2, 0}})
        pace.another_iteration(news);
    pace.replan(clock_plan(2000, 8000));
    EXPECT_EQ(pace.soft_limit_ms(), 2080);  // 1300 ms after a change: 160%
    pace.replan(clock_plan(2000, 30));      // the move is due: the hard limit is the time pondered
    EXPECT_FALSE(pace.another_iteration({40, 2, 0}));
}

}  // namespace
