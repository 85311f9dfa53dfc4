#include "board/keuze_lijst.h"

// Whether an own pawn can capture en passant at all: a look-up instead of a
// walk over every move.
bool c_keuze_lijst::may_hold_en_passant() const {
    const c_stelling& pos = *position;
    const Color me = pos.side;
    return pos.en_passant < 64 && (pawn_attacks[me ^ 1][pos.en_passant] & pos.by_piece[me][pawn]).any();
}

void c_keuze_lijst::fill() {
    count = 0;
    maker.run();
    // An en-passant capture is handed out past the pin and check masks, and
    // it takes two pawns off a line at once: it is settled by playing it.
    if (!may_hold_en_passant()) return;
    c_stelling copy(*position);
    for (int i = 0; i < count;) {
        Move& m = moves[i];
        if (m.captured_type() != en_passant_marker) {
            ++i;
            continue;
        }
        u8 saved = copy.make_move(m);
        const bool illegal = copy.mover_in_check();
        if (!illegal && copy.side_in_check()) m.flags |= flag_check;
        copy.unmake_move(m, saved);
        if (!illegal) {
            ++i;
            continue;
        }
        for (int j = i + 1; j < count; ++j) moves[j - 1] = moves[j];
        --count;
    }
}
