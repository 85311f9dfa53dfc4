// The console's own words for a newcomer: the help summary, the ways out and
// the one-line hint shown at the first prompt.
#pragma once

#include <ostream>

#include "driver/command_line.h"

// The command letters the console loop answers beside the two-character ones.
constexpr char help_command = 'h';
constexpr char board_style_command = 'u';
// After "!": the computer's thinking output off and on.
constexpr char thinking_command = 't';

// Shown once, before the first prompt, to a person at a terminal.
constexpr char first_prompt_hint[] = "help for commands, !p for an opponent, quit to leave";

// The words typed in full at the console, for completion as for reading.
constexpr const char* console_words[] = {"help", "quit", "exit"};

// "help" reads as "h"; "quit" and "exit" as ":x" (the line then holds it).
// Gives the command character, or 0 when the line is no such word.
char console_word_command(char (&line)[command_line_size]);

// The commands in groups, one screen's worth.
void print_console_help(std::ostream& out);
