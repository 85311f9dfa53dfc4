// The console's thinking lines: what the search player reports, as the
// console has always shown it while the computer thinks.
#pragma once

#include <ostream>

#include "board/types.h"
#include "search/search_report.h"

class c_console_thinking final : public c_search_report {
public:
    explicit c_console_thinking(std::ostream& stream) : os(stream) {}

    void root_list(const s_root_list_report& r) override;
    void budget(const s_budget_report& r) override;
    void root_move(const s_root_move_report& r) override;
    void all_exact(u8 depth) override;
    void iteration_done(const s_iteration_report& r) override;
    void iteration_cut(const s_cut_iteration_report& r) override;
    void summary(const s_search_summary& r) override;
    void reply(const s_reply_report& r) override;

    // The most lines a player reports for one iteration.
    static constexpr int most_ranks = 10;
    static constexpr int line_moves_shown = 10;  // the root move and nine replies

private:
    // A line as last shown for its rank.
    struct s_shown_line {
        u8 depth = 0;
        i16 score = 0;
        int length = 0;
        Move moves[line_moves_shown];
    };

    std::ostream& os;
    s_shown_line last_shown[most_ranks];

    // A line that only repeats the one before it at a greater depth (a mate
    // found early, searched on to the greatest depth) is not shown again.
    bool repeats_shown_line(const s_iteration_report& r);
};
