// "pawnstorm --review GAME.pgn": every game of the file reviewed by the
// strong player, the reviewed PGN written to standard output or a file, the
// evaluation graphs to SVG files, the progress to a terminal.
#pragma once

#include <ostream>

#include "driver/shared/data_files.h"

constexpr char review_option[] = "--review";

// The review's own usage line and its options.
void print_review_usage(std::ostream& out);
// argv[1] is --review; returns the exit status: 0 reviewed, 1 a file that
// cannot be read or written, 2 a wrong command line, 130 stopped by Ctrl-C.
int run_review(int argc, const char* const* argv, const data_folders& data);
