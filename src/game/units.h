// The units the program counts in, and the one way to turn each into another.
//
// Time: clocks hold tenths of a second, the process clock and the UCI words
// give milliseconds, xboard's words and thinking lines use hundredths.
// A time the program measured itself (how long a search took) is rounded to
// the nearest tenth; a clock reading a GUI hands over is cut down to whole
// tenths, so that the program never believes it has more time than it has.
//
// Score: the search counts in 1/128 pawn; the protocols want centipawns. The
// conversion truncates toward zero, so a score and its negation show as
// numbers of the same size.
#pragma once

#include "board/types.h"

constexpr i32 ms_per_tenth = 100;
constexpr i32 hundredths_per_tenth = 10;
constexpr i32 ms_per_second = 1000;
constexpr i32 tenths_per_second = 10;

constexpr i32 units_per_pawn = 128;  // the search's minor part of a score: 1/128 pawn
constexpr i32 centipawns_per_pawn = 100;

// A measured duration to the nearest tenth; nothing below 0.
constexpr u32 tenths_rounded(i64 milliseconds) {
    return milliseconds <= 0 ? 0u : static_cast<u32>((milliseconds + ms_per_tenth / 2) / ms_per_tenth);
}
// A clock reading in whole tenths, rounded down.
constexpr i64 tenths_truncated(i64 milliseconds) { return milliseconds / ms_per_tenth; }
constexpr u32 hundredths_from_tenths(u32 tenths) { return tenths * hundredths_per_tenth; }
constexpr i64 ms_from_tenths(i64 tenths) { return tenths * ms_per_tenth; }

// 1/128 pawn to centipawns, truncated toward zero: 128 is 100, -13 is -10.
constexpr i32 centipawns_from_units(i32 units) { return units * centipawns_per_pawn / units_per_pawn; }
static_assert(centipawns_from_units(units_per_pawn) == centipawns_per_pawn);
static_assert(centipawns_from_units(-13) == -10 && centipawns_from_units(13) == 10);
static_assert(tenths_rounded(49) == 0 && tenths_rounded(50) == 1 && tenths_rounded(-7) == 0);
