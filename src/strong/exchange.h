// Static exchange evaluation: what a capture wins or loses on its square when
// both sides go on taking there with their cheapest piece, each free to stop.
#pragma once

#include "board/stelling.h"

// Centipawn values by piece type; the king's only ranks it last among attackers.
constexpr int exchange_value[8] = {0, 100, 320, 330, 500, 900, 20000, 100};

// The material the side to move gains by the move, in centipawns (0 for a
// quiet move that nothing can take).
int static_exchange(const c_stelling& pos, const Move& m);

// The pieces of colour side, knights to queens, that the other side can win
// where they stand: attacked by a cheaper piece, or attacked and undefended.
c_bitbord threatened_pieces(const c_stelling& pos, Color side);
