// Positional score of a position in 1/128 pawn, side to move's view, no material.
#pragma once

#include "board/stelling.h"

// material_balance: pawns ahead from the side to move's view; it only draws
// the side ahead towards exchanges. The position must be legal with both kings.
i16 evaluate(const c_stelling& position, i16 material_balance);
