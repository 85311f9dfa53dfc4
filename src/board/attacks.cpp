#include "board/attacks.h"

c_bitbord line_guards(const c_stelling& pos, Color slider_color, Color blocker_color) {
    c_bitbord out;
    const int k = pos.king_square[slider_color ^ 1];
    const auto& pc = pos.by_piece[slider_color];
    // Only sliders on a line through the king can pin or uncover.
    c_bitbord sliders = ((pc[bishop] | pc[queen]) & diagonal_rays[k]) | ((pc[rook] | pc[queen]) & straight_rays[k]);
    u8 s;
    while (sliders.pop_first(s)) {
        c_bitbord blockers = between_squares[s][k] & pos.occupied;
        if (blockers.single() && (blockers & pos.by_color[blocker_color]).any()) out |= blockers;
    }
    return out;
}
