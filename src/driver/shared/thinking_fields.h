// The two field formats of the console's thinking lines.
#pragma once

#include <ostream>

#include "search/score.h"

// Six characters: a two-character field for the pawns (letters and G or M
// beyond nine pawns) and the signed minor part in four.
std::ostream& print_score(std::ostream& os, s_score s);
// Five characters: the count, or thousands with "k", or millions with "M".
std::ostream& print_count(std::ostream& os, u32 n);
