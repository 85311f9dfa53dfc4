// The bench as text, the same from the command line ("pawnstorm bench") and
// from UCI ("bench"): one line per position, then the time and last the line
// OpenBench reads, "N nodes M nps".
#pragma once

#include <ostream>
#include <string>

#include "control/player_choice.h"

// The depth asked for ("" for the player's default), within the player's
// range; false for any other text.
bool read_bench_depth(const std::string& text, e_search_kind kind, int& depth);

// Runs the bench and writes it on out; false (said on out) when a position
// could not be searched.
bool write_bench(std::ostream& out, e_search_kind kind, int depth);
