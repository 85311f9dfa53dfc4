// Position files: piece lists under colour headers and the side to move.
// They are always written in that form.
#pragma once

#include <ostream>

#include "board/basis_stelling.h"

class c_text_input;

// A position file holds the pieces under colour headers ("w:" for white,
// "z:", "b:" or "black" for black) and the side to move, or else a position
// in FEN or EPD on its first line (its first word holds the ranks' slashes).
// 0 read, 1 cannot open, 2 a token (or the FEN) rejected; out is only
// changed on 0.
int read_position_file(c_basis_stelling& out, const char* file_name, std::ostream& messages);
// The same, with the half-moves since the last capture or pawn move that a
// FEN gives (0 for the piece lists and for EPD).
int read_position_file(c_basis_stelling& out, int& half_moves, const char* file_name, std::ostream& messages);
// The same from input already open; name is shown in the messages.
int read_position_input(c_text_input& input, const char* name, c_basis_stelling& out, std::ostream& messages);
int read_position_input(c_text_input& input, const char* name, c_basis_stelling& out, int& half_moves,
                        std::ostream& messages);
// 0 written, 1 cannot open or write.
int write_position_file(const c_basis_stelling& state, const char* file_name, std::ostream& messages);

// Puts the piece on the square; away from its home square it counts as moved.
void place_read_piece(c_basis_stelling& state, Color color, u8 type, Square square);
