// The command line: one option, or the name of a game file for the
// benchmark, or nothing for the console.
#pragma once

#include <ostream>

#include "control/player_choice.h"

enum class e_start_mode {
    console,
    console_unicode,
    xboard,
    uci,
    benchmark,
    bench,
    help,
    version,
    unknown_option,
    bad_search,
    bad_bench_depth
};

struct s_start {
    e_start_mode mode = e_start_mode::console;
    // The game file, the unknown option, the unknown search player, or the
    // bench's depth (null for its default).
    const char* argument = nullptr;
    e_search_kind search = e_search_kind::classic;
    bool search_named = false;  // "--search" was given
};

// The bench's player: the strong one unless "--search" names another.
e_search_kind bench_search_kind(const s_start& start);

// "--search NAME" may stand anywhere; of the other arguments only the first
// counts, and further ones are ignored, but for the depth after "bench".
s_start read_command_line(int argc, const char* const* argv);

void print_usage(std::ostream& out);
void print_version(std::ostream& out);

// --help, --version, an unknown option or a bench depth out of range: prints what it asks for and gives
// the exit status; false for the modes that run the program.
bool answer_without_running(const s_start& start, std::ostream& out, std::ostream& errors, int& status);
