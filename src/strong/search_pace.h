// When the strong player's search stops, judged between its iterations: the
// move's share of the clock, scaled by what the iterations found, and never
// an iteration that the hard limit would likely cut.
#pragma once

#include "board/types.h"
#include "search/time_control.h"

// What the search knew after one completed iteration.
struct s_iteration_news {
    i32 elapsed_ms = 0;  // since the search's start
    u16 best_move = 0;   // the move it would play, packed
    int score = 0;       // that move's score, centipawns from the side to move's view
};

// What the game said before the search.
struct s_move_context {
    // The book played the side's last move: the position is new to the
    // player, and its first search may go deeper than usual.
    bool first_out_of_book = false;
    // The score the player's search for its last move ended with, from the
    // same side's view; unknown when it did not search that move.
    bool previous_score_known = false;
    int previous_score = 0;
};

class c_search_pace {
public:
    void start(const s_time_plan& plan, const s_move_context& context);
    // New limits (a ponder hit); what the iterations found so far stays.
    void replan(const s_time_plan& plan) { limits = plan; }
    // After each completed iteration: true when another one may start.
    bool another_iteration(const s_iteration_news& news);
    // The soft limit as the iterations so far have scaled it.
    i32 soft_limit_ms() const;

private:
    s_time_plan limits;
    s_move_context game;
    int iterations = 0;
    u16 best_move = 0;
    int iterations_held = 0;  // completed iterations in a row that kept the best move
    int changes_percent = 0;  // best move changes, each worth 100, halved every iteration
    int average_score = 0;    // of the iterations so far, the recent ones weighing most
    int reference_score = 0;  // the average before the last iteration
    int last_score = 0;
    i32 last_end_ms = 0;
    i32 last_iteration_ms = 0;
    i32 before_last_iteration_ms = 0;

    int held_percent() const;
    int instability_percent() const;
    int falling_percent() const;
};
