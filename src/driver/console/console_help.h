// The console's own words for a newcomer: the help summary, the ways out and
// the one-line hint shown at the first prompt.
#pragma once

#include <ostream>

#include "driver/shared/command_line.h"

// The command letters the console loop answers beside the two-character ones.
constexpr char help_command = 'h';
constexpr char board_style_command = 'u';
// After "!": the computer's thinking output off and on.
constexpr char thinking_command = 't';

// Shown once, before the first prompt, to a person at a terminal.
constexpr char first_prompt_hint[] = "help for commands, !p for an opponent, quit to leave";

// The strong player's move for the side to move, and the review of the game.
constexpr char hint_command = 'H';
constexpr char review_command = 'R';
// A new Chess960 game.
constexpr char chess960_command = 'C';

// The words typed in full at the console, for completion as for reading.
constexpr const char* console_words[] = {"help", "quit", "exit", "hint", "review", "chess960"};

// "help" (and "help WORD") reads as "h"; "quit" and "exit" as ":x" (the
// line then holds it); "hint" and "review" (with a file name after it) as
// their own letters. Gives the command character, or 0 when the line is no
// such word.
char console_word_command(char (&line)[command_line_size]);

// The commands in groups, one screen's worth.
void print_console_help(std::ostream& out);
// "help WORD": that command's details; the typed text follows "help ".
void print_command_details(std::ostream& out, const char* typed);
// The text after a word and its blank ("review games.pgn"), or "".
const char* text_after_word(const char* line);
