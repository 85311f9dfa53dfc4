// The command reader: one line of standard input turned into a command of the
// console's language. In xboard mode it hands the protocol's words to the
// xboard adapter.
#pragma once

#include "control/interactie.h"
#include "driver/command_line.h"
#include "driver/input_lines.h"
#include "driver/xboard_adapter.h"

// What the console shows where it waits for a line.
constexpr char console_prompt[] = "> ";

// Reads lines from input until one is a command. Returns the command character; line holds the command's text, and for
// 'z' typed holds the legal move to play. Rejected lines are answered here and the next line is read. At the end of
// input the command is ":x".
char read_command(c_input_lines& input, c_interactie& controller, s_xboard_session& session,
                  char (&line)[command_line_size], Move& typed);
