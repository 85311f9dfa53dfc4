// Tables of king and pawn, rook or queen against king.
#pragma once

#include "board/stelling.h"

extern bool endgame_tables_ok;

bool load_endgame_tables();
void free_endgame_tables();
// Signed table byte for the side to move; 0 means no information.
i8 probe_endgame(const c_stelling& position);
