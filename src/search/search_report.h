// What the search tells a front end after each iteration it completes. The
// front end that wants it hands the search player a listener, and shows the
// report in its own protocol's form.
#pragma once

#include "board/types.h"
#include "search/score.h"

struct s_iteration_report {
    u8 depth = 0;
    s_score score;             // seen from the side to move at the root: a good move scores above 0
    u32 nodes = 0;             // moves generated since the choice began
    u32 elapsed_ms = 0;        // since the choice began
    const Move* pv = nullptr;  // the best line, the move to play first
    int pv_length = 0;
    u8 multipv = 1;  // the line's rank among the best root moves when several are asked for; 1 = the best
    u8 lines = 1;    // the lines each depth reports: above 1, a front end shows each line's rank
};

class c_search_report {
public:
    c_search_report() = default;
    c_search_report(const c_search_report&) = delete;
    c_search_report& operator=(const c_search_report&) = delete;
    virtual ~c_search_report() = default;

    virtual void iteration_done(const s_iteration_report& report) = 0;
};
