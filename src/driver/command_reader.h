// The command reader: one line of standard input turned into a command of the
// console's language. In xboard mode it is the protocol adapter: it maps the
// protocol's words onto commands and handles the clock words itself.
#pragma once

#include "driver/interactie.h"

constexpr int command_line_size = 80;  // 79 characters and the terminating zero
constexpr int max_line_length = command_line_size - 1;

// Returns the command character; line holds the command's text, and for 'z'
// typed holds the legal move to play. Rejected lines are answered here and the
// next line is read. At the end of input the command is ":x".
char read_command(c_interactie& controller, char (&line)[command_line_size], Move& typed);
