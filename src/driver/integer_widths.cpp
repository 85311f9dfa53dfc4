#include "driver/integer_widths.h"

#include <cstdlib>
#include <iostream>

#include "board/types.h"

s_integer_widths actual_integer_widths() {
    return {sizeof(i8), sizeof(u8), sizeof(i16), sizeof(i32), sizeof(u16), sizeof(u32)};
}

bool report_integer_widths(std::ostream& os, const s_integer_widths& w) {
    if (w.i8_width == 1 && w.u8_width == 1 && w.i16_width == 2 && w.u16_width == 2 && w.i32_width == 4 &&
        w.u32_width == 4)
        return true;
    os << "i8  = " << w.i8_width << std::endl;
    os << "u8  = " << w.u8_width << std::endl;
    os << "i16 = " << w.i16_width << std::endl;
    os << "i32 = " << w.i32_width << std::endl;
    os << "u16 = " << w.u16_width << std::endl;
    os << "u32 = " << w.u32_width << std::endl;
    return false;
}

void check_integer_widths() {
    if (!report_integer_widths(std::cout, actual_integer_widths())) std::exit(1);
}
