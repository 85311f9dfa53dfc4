// Search players for the search tests, on the test output and clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/console/console_thinking.h"
#include "search/zwerk_engine.h"
#include "support/output_capture.h"
#include "support/positions.h"
#include "support/test_front_end.h"

// The console's thinking lines on standard output, where the tests capture them.
inline c_console_thinking test_thinking{std::cout};

// The search player is large; like the controller, tests put it on the heap.
inline std::unique_ptr<c_zwerk_engine> engine_on(const c_notatie& game, c_search_report* report = &test_thinking) {
    return std::make_unique<c_zwerk_engine>(game, &test_clock, nullptr, report);
}
inline std::unique_ptr<c_zwerk_engine> engine_on(const std::string& fen, c_search_report* report = &test_thinking) {
    return engine_on(game_from_fen(fen), report);
}

// What a search reported, for tests that read a choice through its report.
class c_recorded_report final : public c_search_report {
public:
    std::vector<s_iteration_report> iterations;
    std::vector<s_cut_iteration_report> cuts;
    std::vector<s_reply_report> replies;
    int root_moves = 0;

    void root_move(const s_root_move_report&) override { ++root_moves; }
    void iteration_done(const s_iteration_report& r) override { iterations.push_back(r); }
    void iteration_cut(const s_cut_iteration_report& r) override { cuts.push_back(r); }
    void reply(const s_reply_report& r) override { replies.push_back(r); }

    // The reported score of the reply between the two squares; fails the test when there is none.
    s_score reply_score(Square from, Square to) const {
        for (const s_reply_report& r : replies)
            if (r.move.from == from && r.move.to == to) return r.score;
        ADD_FAILURE() << "no such reply";
        return s_score{};
    }
};
