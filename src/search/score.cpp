#include "search/score.h"

s_material material_init(const c_basis_stelling& state) {
    s_material m;
    for (Piece p : state.board) {
        if (p == empty) continue;
        ++m.count[color_of(p)];
        m.balance = static_cast<i16>(m.balance + (color_of(p) == white ? 1 : -1) * material_value[type_of(p)]);
    }
    if (state.side == black) m.balance = static_cast<i16>(-m.balance);
    return m;
}
