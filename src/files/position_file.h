// Position files: piece lists under colour headers and the side to move.
#pragma once

#include "board/basis_stelling.h"

// 0 read, 1 cannot open, 2 a token rejected.
int read_position_file(c_basis_stelling& out, const char* file_name);
// 0 written, 1 cannot open.
int write_position_file(const c_basis_stelling& state, const char* file_name);
