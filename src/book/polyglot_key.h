// The key a Polyglot book files a position under.
#pragma once

#include "board/basis_stelling.h"

// The key of the position: the pieces on their squares, the castling rights
// still held, the en-passant file only when a pawn of the side to move could
// take there, and the side to move.
u64 polyglot_key(const c_basis_stelling& position);
