#include "driver/uci/uci_info.h"

#include "control/win_draw_loss.h"
#include "game/units.h"
#include "notation/print.h"

namespace {

void print_uci_score(std::ostream& os, s_score score) {
    if (score.major >= mate_major) {
        // A win in n plies (n odd) is a mate in (n + 1) / 2 moves.
        os << "mate " << (-score.minor + 1) / 2;
    } else if (score.major <= -mate_major) {
        os << "mate -" << score.minor / 2;
    } else {
        os << "cp " << centipawns_from_units(score_key(score));
    }
}

void print_uci_wdl(std::ostream& os, s_score score, int material) {
    s_win_draw_loss chances;
    if (score.major >= mate_major || score.major <= -mate_major)
        chances = win_draw_loss_of_mate(score.major > 0);
    else
        chances = win_draw_loss(centipawns_from_units(score_key(score)), material);
    os << " wdl " << chances.win << ' ' << chances.draw << ' ' << chances.loss;
}

}  // namespace

// An iteration that knew every root move before it began has no line to show.
void c_uci_info::iteration_done(const s_iteration_report& r) {
    if (r.pv_length == 0) return;
    const u32 ms = r.elapsed_ms;
    os << "info depth " << static_cast<int>(r.depth);
    if (r.seldepth > 0) os << " seldepth " << static_cast<int>(r.seldepth);
    if (ranked) os << " multipv " << static_cast<int>(r.multipv);
    os << " score ";
    print_uci_score(os, r.score);
    if (show_wdl) print_uci_wdl(os, r.score, root_material);
    os << " nodes " << r.nodes << " time " << ms;
    // No rate can be told from no time.
    if (ms > 0) os << " nps " << static_cast<u64>(r.nodes) * ms_per_second / ms;
    if (r.hashfull >= 0) os << " hashfull " << r.hashfull;
    os << " pv";
    for (int i = 0; i < r.pv_length; ++i) os << ' ' << coordinate_text(r.pv[i], chess960);
    os << std::endl;
}

void c_uci_info::current_move(const s_current_move_report& r) {
    os << "info depth " << static_cast<int>(r.depth) << " currmove " << coordinate_text(r.move) << " currmovenumber "
       << r.number << std::endl;
}
