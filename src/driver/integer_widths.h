// The integer-width check run at console start: the board, the move word and
// the files rely on i8 .. u32 having exactly their named widths.
#pragma once

#include <cstddef>
#include <ostream>

struct s_integer_widths {
    std::size_t i8_width, u8_width, i16_width, i32_width, u16_width, u32_width;
};

// The widths this build actually has.
s_integer_widths actual_integer_widths();
// Prints the six widths and returns false when one is wrong; prints nothing otherwise.
bool report_integer_widths(std::ostream& os, const s_integer_widths& widths);
// Ends the program with status 1 when a width is wrong.
void check_integer_widths();
