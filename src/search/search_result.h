// What the search player's last choice found: all that the benchmark and the
// tests read of a search from outside.
#pragma once

#include "board/types.h"
#include "game/player.h"
#include "search/score.h"

struct s_search_result {
    e_status status = status_no_answer;
    Move move;             // the chosen move, when the status is playable
    s_score score;         // the chosen move's score, seen from the side that replies
    u32 counters[3] = {};  // moves generated, full-width moves, evaluations
};
