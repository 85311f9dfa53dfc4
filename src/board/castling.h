// The castling rule on a c_stelling, one copy for every move generator.
#pragma once

#include "board/attacks.h"

// The squares the side to move's king may castle to: the king not in check,
// king and rook unmoved, the squares between them empty, and the squares the
// king crosses and lands on not attacked.
inline c_bitbord castling_targets(const c_stelling& pos, bool in_check) {
    const Color me = pos.side, op = me ^ 1;
    const int k = pos.king_square[me];
    c_bitbord t;
    if (in_check || (k != sq_e1 && k != sq_e8) || pos.moved.has(k)) return t;
    const Piece own_rook = make_piece(me, rook);
    if (pos.board[k + 1] == empty && pos.board[k + 2] == empty && pos.board[k + 3] == own_rook &&
        !pos.moved.has(k + 3) && !is_attacked(pos, op, k + 1) && !is_attacked(pos, op, k + 2))
        t.insert(k + 2);
    if (pos.board[k - 1] == empty && pos.board[k - 2] == empty && pos.board[k - 3] == empty &&
        pos.board[k - 4] == own_rook && !pos.moved.has(k - 4) && !is_attacked(pos, op, k - 1) &&
        !is_attacked(pos, op, k - 2))
        t.insert(k - 2);
    return t;
}
