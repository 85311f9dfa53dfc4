#include "driver/xboard/xboard_thinking.h"

#include <iomanip>

#include "game/units.h"
#include "notation/print.h"

namespace {

constexpr int line_moves_shown = 8;  // the root move and seven replies

}  // namespace

// The first protocol runs the line's column forms together, as it always
// did; the second gives standard notation that GUIs read.
void c_xboard_thinking::root_move(const s_root_move_report& r) {
    if (!settings.post) return;
    std::ostream& os = out;
    // The score is stored from the side that replies; the protocol wants the engine's.
    const i32 centipawns = -centipawns_from_units(score_key(r.score));
    os << std::setw(2) << static_cast<int>(r.depth) << std::setw(6) << centipawns << std::setw(8)
       << hundredths_from_tenths(tenths_rounded(r.elapsed_ms)) << std::setw(10) << r.moves_generated << "  ";
    const int shown = r.line_length < line_moves_shown ? r.line_length : line_moves_shown;
    if (settings.second_protocol() && r.root) {
        print_standard_line(os, *r.root, r.line, shown);
    } else {
        for (int j = 0; j < shown; ++j) print_column(os, r.line[j]);
    }
    os << std::endl;
}

// A player that tells only its lines gets one post line for each of them.
void c_xboard_thinking::iteration_done(const s_iteration_report& r) {
    if (r.counted || r.pv_length == 0 || !settings.post) return;
    std::ostream& os = out;
    os << std::setw(2) << static_cast<int>(r.depth) << std::setw(6) << centipawns_from_units(score_key(r.score))
       << std::setw(8) << hundredths_from_tenths(tenths_rounded(r.elapsed_ms)) << std::setw(10) << r.nodes << "  ";
    if (settings.second_protocol() && r.root) {
        print_standard_line(os, *r.root, r.pv, r.pv_length);
    } else {
        for (int j = 0; j < r.pv_length; ++j) print_column(os, r.pv[j]);
    }
    os << std::endl;
}
