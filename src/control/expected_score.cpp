#include "control/expected_score.h"

#include <algorithm>
#include <cmath>

double expected_score(const s_evaluation& e, Color side) {
    double white_share = 0.5;
    if (e.mate != 0)
        white_share = e.mate > 0 ? 1.0 : 0.0;
    else if (!e.final)
        white_share = 1.0 / (1.0 + std::exp(-e.centipawns / expected_score_scale));
    return side == white ? white_share : 1.0 - white_share;
}

e_move_class class_of_loss(double loss) {
    if (loss >= blunder_loss) return e_move_class::blunder;
    if (loss >= mistake_loss) return e_move_class::mistake;
    if (loss >= inaccuracy_loss) return e_move_class::inaccuracy;
    return e_move_class::none;
}

int clipped_centipawns(const s_evaluation& e) {
    if (e.mate != 0) return e.mate > 0 ? evaluation_clip_centipawns : -evaluation_clip_centipawns;
    return std::clamp(e.centipawns, -evaluation_clip_centipawns, evaluation_clip_centipawns);
}
