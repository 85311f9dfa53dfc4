// xboard's thinking lines ("post"): depth, score in centipawns from the
// engine's side, time in hundredths, moves generated and the principal line,
// one line for each root move the search reports, and only while the GUI has
// asked for them.
#pragma once

#include <ostream>

#include "game/output.h"
#include "search/search_report.h"

class c_xboard_thinking final : public c_search_report {
public:
    // The settings say whether the GUI wants the lines ("post") and which
    // protocol it speaks; they are read at each line.
    explicit c_xboard_thinking(const s_output& front_end_settings) : settings(front_end_settings) {}

    void root_move(const s_root_move_report& r) override;
    void iteration_done(const s_iteration_report& r) override;

private:
    const s_output& settings;
};
