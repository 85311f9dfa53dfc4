// The command line: one option, or the name of a game file for the
// benchmark, or nothing for the console.
#pragma once

#include <ostream>

#include "control/player_choice.h"

enum class e_start_mode { console, console_unicode, xboard, uci, benchmark, help, version, unknown_option, bad_search };

struct s_start {
    e_start_mode mode = e_start_mode::console;
    const char* argument = nullptr;  // the game file, the unknown option or the unknown search player
    e_search_kind search = e_search_kind::classic;
};

// "--search NAME" may stand anywhere; of the other arguments only the first
// counts, and further ones are ignored.
s_start read_command_line(int argc, const char* const* argv);

void print_usage(std::ostream& out);
void print_version(std::ostream& out);

// --help, --version or an unknown option: prints what it asks for and gives
// the exit status; false for the modes that run the program.
bool answer_without_running(const s_start& start, std::ostream& out, std::ostream& errors, int& status);
