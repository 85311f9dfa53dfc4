// The UCI front end's reading of its lines: the words of a line and the
// numbers among them.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> split_words(const std::string& line);
std::string lower_case(std::string text);
// A whole non-negative decimal number of at most 12 digits.
bool read_count(const std::string& text, long long& value);
// The same with a minus sign allowed.
bool read_signed(const std::string& text, long long& value);
