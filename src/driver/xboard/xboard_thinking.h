// xboard's thinking lines ("post"): depth, score in centipawns from the
// engine's side, time in hundredths, moves generated and the principal line,
// one line for each root move the search reports, and only while the GUI has
// asked for them.
#pragma once

#include <ostream>

#include "driver/xboard/xboard_settings.h"
#include "search/search_report.h"

class c_xboard_thinking final : public c_search_report {
public:
    // The lines go to out; the settings say whether the GUI wants them
    // ("post") and which protocol it speaks, and are read at each line.
    c_xboard_thinking(std::ostream& replies, const s_xboard_settings& front_end_settings)
        : out(replies), settings(front_end_settings) {}

    void root_move(const s_root_move_report& r) override;
    void iteration_done(const s_iteration_report& r) override;

private:
    std::ostream& out;
    const s_xboard_settings& settings;
};
