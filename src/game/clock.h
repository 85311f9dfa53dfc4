// The computer's clock: the time for the game, the time left and the
// increment, all in tenths of a second. The front end owns it and sets it
// from its commands; the search reads it and books the time it used.
#pragma once

#include "board/types.h"

constexpr i32 default_clock = 3000;  // five minutes
// Clock settings are kept within 1000 hours, so that typed numbers of any
// size and a long run of increments never overflow a clock.
constexpr i32 max_clock = 36000000;

// Tenths of a second brought into 0 .. max_clock.
constexpr i32 bounded_clock(long long tenths) {
    return tenths < 0 ? 0 : tenths > max_clock ? max_clock : static_cast<i32>(tenths);
}

struct s_clock {
    i32 base = default_clock;       // for the whole game
    i32 remaining = default_clock;  // left to the computer
    i32 increment = 0;              // added after each computer move

    void restart() { remaining = base; }
    void add_increment() {
        if (increment != 0) remaining = bounded_clock(static_cast<long long>(remaining) + increment);
    }
};
