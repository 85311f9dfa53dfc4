// Position files: piece lists under colour headers and the side to move.
#pragma once

#include <ostream>

#include "board/basis_stelling.h"

// 0 read, 1 cannot open, 2 a token rejected; out is only changed on 0.
int read_position_file(c_basis_stelling& out, const char* file_name, std::ostream& messages);
// 0 written, 1 cannot open or write.
int write_position_file(const c_basis_stelling& state, const char* file_name, std::ostream& messages);

// Puts the piece on the square; away from its home square it counts as moved.
void place_read_piece(c_basis_stelling& state, Color color, u8 type, Square square);
