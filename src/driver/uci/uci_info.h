// UCI's "info" lines: one for each completed iteration, with the score from
// the side to move (centipawns, or mate in moves), the moves generated as
// nodes, the time, the speed and the principal line in coordinates; when
// asked, the chances of a win, a draw and a loss beside the score. Now and
// then during a long iteration a line names the root move being searched.
#pragma once

#include <ostream>

#include "search/search_report.h"

class c_uci_info final : public c_search_report {
public:
    explicit c_uci_info(std::ostream& stream) : os(stream) {}

    void iteration_done(const s_iteration_report& r) override;
    void current_move(const s_current_move_report& r) override;

    bool ranked = false;    // the GUI asked for several lines: each says its rank
    bool chess960 = false;  // castling written as the king taking its own rook
    bool show_wdl = false;  // "wdl W D L" after the score (UCI_ShowWDL)
    int root_material = 0;  // of the position searched, for the chances

private:
    std::ostream& os;
};
