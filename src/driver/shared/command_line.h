// One line of the command language as the front ends read it.
#pragma once

#include "control/interactie.h"

// The console and the first xboard protocol read lines of at most 79
// characters; after "protover 2" a line may hold a long "setboard" FEN.
constexpr int max_line_length = 79;
constexpr int max_protocol_line_length = 255;
constexpr int command_line_size = max_protocol_line_length + 1;  // and the terminating zero

// Copies text into the line, cut to fit.
void set_line(char (&line)[command_line_size], const char* text);

// Blanks (and tabs) before and after a command or a move mean nothing: they are taken off.
void trim_blanks(char (&line)[command_line_size]);

// True when the text names exactly one legal move of the game on the board
// (in any notation the parser reads), which is then in m.
bool recognise_move_text(const c_interactie& controller, const char* text, Move& m);
