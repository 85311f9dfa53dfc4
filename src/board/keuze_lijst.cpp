#include "board/keuze_lijst.h"

void c_keuze_lijst::fill() {
    count = 0;
    maker.run();
    // The generator cannot settle these without playing the move: en passant
    // may expose the own king, and castling rooks and promoted pieces give
    // checks the check squares (computed with the pawn still at home) miss.
    bool needs_copy = false;
    for (int i = 0; i < count; ++i) {
        const Move& m = moves[i];
        if (m.captured_type() == en_passant_marker || m.is_castling() ||
            (m.is_promotion() && m.promotion_index() != 0 && !m.gives_check())) {
            needs_copy = true;
            break;
        }
    }
    if (!needs_copy) return;
    c_stelling copy(*position);
    for (int i = 0; i < count;) {
        Move& m = moves[i];
        if (m.captured_type() == en_passant_marker) {
            u8 saved = copy.make_move(m);
            bool illegal = copy.mover_in_check();
            if (!illegal && copy.side_in_check()) m.flags |= flag_check;
            copy.unmake_move(m, saved);
            if (illegal) {
                for (int j = i + 1; j < count; ++j) moves[j - 1] = moves[j];
                --count;
                continue;
            }
        } else if ((m.is_castling() || (m.is_promotion() && m.promotion_index() != 0)) && !m.gives_check()) {
            u8 saved = copy.make_move(m);
            if (copy.side_in_check()) m.flags |= flag_check;
            copy.unmake_move(m, saved);
        }
        ++i;
    }
}
