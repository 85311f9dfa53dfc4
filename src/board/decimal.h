// Decimal numbers in text: the one reader behind FEN's counters, the
// protocols' numbers and the console's, each caller keeping its own syntax
// around the digits.
#pragma once

#include <string>

// Far beyond any count or time the program keeps, and far below overflow.
constexpr long long decimal_limit = 1000000000000LL;

// Reads the digits at `at` while the value is below limit, and moves past
// those it read; false, with `at` where it was and value 0, when no digit is
// there. The limit keeps a long string of digits from overflowing: where
// the reading stopped tells the caller whether digits were left over.
bool read_digits(const char*& at, long long& value, long long limit = decimal_limit);
// Moves past the digits at `at`.
void skip_digits(const char*& at);

// The whole text is one to max_digits digits, and nothing else.
bool read_decimal(const std::string& text, std::size_t max_digits, long long& value);
