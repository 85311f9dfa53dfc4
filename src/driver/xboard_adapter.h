// The xboard adapter: the protocol's words mapped onto the console's
// commands, the clock words and "post" dealt with here, and the protocol's
// error lines.
#pragma once

#include "control/interactie.h"
#include "driver/command_line.h"

constexpr char no_command = 0;            // the line was dealt with here
constexpr char not_a_protocol_word = 1;  // the line is no word of the protocol (a move, perhaps)

// The command character the protocol line stands for (its text replaced by
// the command's where it needs one), or one of the two values above.
char xboard_line_command(c_interactie& controller, char (&line)[command_line_size]);

// "Error (KIND): LINE" on its own line.
void report_xboard_error(const char* kind, const char* line);
