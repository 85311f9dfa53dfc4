// The strong player's static evaluation in centipawns, from the side to
// move's view: its own (strong_eval_terms.h), or material with the shared
// positional evaluation on top.
#pragma once

#include "board/stelling.h"

// Centipawns by piece type in the material count.
constexpr int material_centipawns[8] = {0, 100, 320, 330, 500, 900, 0, 0};

int strong_evaluate(const c_stelling& pos, bool own);

// The side to move has a piece besides pawns and king (null moves are safe).
inline bool has_non_pawn_material(const c_stelling& pos) {
    const auto& mine = pos.by_piece[pos.side];
    return (mine[knight] | mine[bishop] | mine[rook] | mine[queen]).any();
}
