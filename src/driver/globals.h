// Settings shared by the command reader, the console loop, the controller and the search.
#pragma once

#include "board/types.h"

extern bool xboard_mode;     // talking the xboard protocol: protocol replies only
extern bool post_mode;       // xboard "post": the search sends thinking lines
extern i32 clock_base;       // tenths of a second for the whole game
extern i32 clock_remaining;  // the computer's time left, tenths of a second
extern i32 clock_increment;  // tenths of a second added after each computer move

constexpr i32 default_clock = 3000;  // five minutes
// Clock settings are kept within 1000 hours, so that typed numbers of any
// size and a long run of increments never overflow a clock.
constexpr i32 max_clock = 36000000;

// Tenths of a second brought into 0 .. max_clock.
constexpr i32 bounded_clock(long long tenths) {
    return tenths < 0 ? 0 : tenths > max_clock ? max_clock : static_cast<i32>(tenths);
}
