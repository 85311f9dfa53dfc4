// The UCI front end's reading of its lines: the words of a line and the
// numbers among them.
#pragma once

#include <string>
#include <vector>

#include "board/types.h"

// The words that reach a search while it runs, and the move it holds back
// until the GUI wants it.
enum class e_control_word : u8 {
    blank,  // no word at all
    stop,
    isready,
    ponderhit,
    quit,
    go,
    other,
};

// The first word of the line as one of those; it reads the line in place, for the search may be running.
e_control_word control_word(const char* line);

std::vector<std::string> split_words(const std::string& line);
std::string lower_case(std::string text);
// A whole non-negative decimal number of at most 12 digits.
bool read_count(const std::string& text, long long& value);
// The same with a minus sign allowed.
bool read_signed(const std::string& text, long long& value);
