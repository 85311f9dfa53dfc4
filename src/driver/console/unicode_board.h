// The board for a person at a terminal: the chess symbols, and the squares'
// shades as background colours where the terminal may show colour. Frame,
// labels and orientation are those of the text picture.
#pragma once

#include <ostream>

#include "board/basis_stelling.h"

// Colour is wanted unless NO_COLOR is set (to anything but an empty text) or
// the terminal is "dumb" or unnamed; the values are those of the environment.
bool colour_allowed(const char* no_color, const char* term);

// Without colour the dark squares keep the ":" marks around the symbol.
std::ostream& print_unicode_board(std::ostream& os, const c_basis_stelling& state, bool colour);
