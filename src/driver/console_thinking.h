// The console's thinking lines: what the search player reports, as the
// console has always shown it while the computer thinks.
#pragma once

#include <ostream>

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

    bool ranked = false;  // several lines asked for: the strong player's are shown, each with its rank

private:
    std::ostream& os;
};
