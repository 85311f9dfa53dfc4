// The command line of a review: its file, where the results go and how much
// the strong player searches.
#pragma once

#include <string>

#include "control/position_analysis.h"

struct s_review_options {
    std::string game_file;
    std::string output;  // empty: standard output
    std::string graph;   // empty: no SVG
    s_analysis_budget budget;
};

// The arguments after "--review"; false with the reason in error.
bool read_review_options(int argc, const char* const* argv, s_review_options& options, std::string& error);
// The SVG file of the game with this number (from 1): the name given for the
// first, "NAME-2.svg" and so on for the others.
std::string graph_file_name(const std::string& given, int game_number);
