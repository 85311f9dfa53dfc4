// Settings shared by the command reader, the console loop, the controller and the search.
#pragma once

#include "board/types.h"

extern bool xboard_mode;     // talking the xboard protocol: protocol replies only
extern bool post_mode;       // xboard "post": the search sends thinking lines
extern i32 clock_base;       // tenths of a second for the whole game
extern i32 clock_remaining;  // the computer's time left, tenths of a second
extern i32 clock_increment;  // tenths of a second added after each computer move

constexpr i32 default_clock = 3000;  // five minutes
