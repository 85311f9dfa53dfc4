#include "board/keuze_lijst.h"

// Whether the position can give en-passant captures, promotions or castlings
// at all: a few look-ups instead of a walk over every move.
bool c_keuze_lijst::may_hold_unsettled_moves() const {
    const c_stelling& pos = *position;
    const Color me = pos.side;
    if (pos.en_passant < 64 && (pawn_attacks[me ^ 1][pos.en_passant] & pos.by_piece[me][pawn]).any())
        return true;
    if ((pos.by_piece[me][pawn] & rank_set(prepromotion_rank[me])).any()) return true;
    const int k = pos.king_square[me];
    if ((k != sq_e1 && k != sq_e8) || pos.moved.has(k)) return false;
    return (pos.board[k + 1] == empty && pos.board[k + 2] == empty) ||
           (pos.board[k - 1] == empty && pos.board[k - 2] == empty && pos.board[k - 3] == empty);
}

void c_keuze_lijst::fill() {
    count = 0;
    maker.run();
    // The generator cannot settle these without playing the move: en passant
    // may expose the own king, and castling rooks and promoted pieces give
    // checks the check squares (computed with the pawn still at home) miss.
    if (!may_hold_unsettled_moves()) return;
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
