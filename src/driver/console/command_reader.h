// The command reader: one line of standard input turned into a command of the
// console's language.
#pragma once

#include "control/interactie.h"
#include "driver/shared/command_line.h"
#include "driver/shared/input_lines.h"
#include "game/output.h"

// What the console shows where it waits for a line.
constexpr char console_prompt[] = "> ";

// Reads lines from input until one is a command. Returns the command character; line holds the command's text, and for
// 'z' typed holds the legal move to play. Rejected lines are answered here and the next line is read. At the end of
// input the command is ":x".
char read_command(c_input_lines& input, const c_interactie& controller, const s_output& output,
                  char (&line)[command_line_size], Move& typed);
