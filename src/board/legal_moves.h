// The legal moves of a position in no particular order, and their number
// without listing them: the generator behind perft. Moves carry what
// make_move and unmake_move need, but no check flag; c_keuze_lijst gives the
// ordered, flagged list that the rest of the system uses.
#pragma once

#include "board/stelling.h"

// A position has at most 218 legal moves.
constexpr int legal_moves_capacity = 256;

// Writes the legal moves to out (legal_moves_capacity entries); returns their number.
int generate_legal_moves(const c_stelling& position, Move* out);

// The number of legal moves, found by counting target sets.
int count_legal_moves(const c_stelling& position);
