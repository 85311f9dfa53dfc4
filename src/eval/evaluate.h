// Positional score of a position in 1/128 pawn, side to move's view, no material.
#pragma once

#include "board/stelling.h"

i16 evaluate(const c_stelling& position, i16 material_balance);
