#include "control/win_draw_loss.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

constexpr double permille = 1000.0;

// The logistic's share in permille, rounded.
int logistic_permille(double offset, double scale) {
    return static_cast<int>(std::lround(permille / (1.0 + std::exp(offset / scale))));
}

}  // namespace

int wdl_material(const c_basis_stelling& position) {
    int material = 0;
    for (const Piece p : position.board)
        if (type_of(p) != king) material += piece_value_units[type_of(p)];
    return material;
}

s_win_draw_loss win_draw_loss(int centipawns, int material) {
    const double t = static_cast<double>(std::clamp(material, wdl_least_material, wdl_greatest_material)) /
                     static_cast<double>(wdl_material_scale);
    const double a = wdl_a0 + wdl_a1 * t;
    const double b = wdl_b0 + wdl_b1 * t;
    assert(b > 0);
    s_win_draw_loss r;
    r.win = logistic_permille(a - centipawns, b);
    r.loss = logistic_permille(a + centipawns, b);
    // The two roundings may pass 1000 by one where the draw is all but
    // gone: the larger share gives it back, so the draw never goes below 0.
    const int over = std::max(0, r.win + r.loss - static_cast<int>(permille));
    (r.win >= r.loss ? r.win : r.loss) -= over;
    r.draw = static_cast<int>(permille) - r.win - r.loss;
    return r;
}

s_win_draw_loss win_draw_loss_of_mate(bool side_to_move_mates) {
    return side_to_move_mates ? s_win_draw_loss{1000, 0, 0} : s_win_draw_loss{0, 0, 1000};
}
