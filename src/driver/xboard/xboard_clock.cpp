#include "driver/xboard/xboard_clock.h"

#include "driver/xboard/xboard_numbers.h"

namespace {

constexpr long long max_moves_per_session = 1000;
constexpr long long seconds_per_minute = 60;
constexpr long long ms_per_hundredth = ms_per_tenth / hundredths_per_tenth;
constexpr i32 least_base = 100;  // ten seconds

}  // namespace

// Characters that follow BASE are passed over, as the protocol asks for
// later extensions. The increment is rounded to the clock's tenths: 0.1 s
// is a tenth, never nothing.
bool set_xboard_level(s_clock& clock, s_player_limits& limits, const char* numbers) {
    c_xboard_numbers reader(numbers);
    long long moves_per_session = 0, minutes = 0, seconds = 0, increment_ms = 0;
    if (!reader.read(moves_per_session) || moves_per_session < 0 || moves_per_session > max_moves_per_session)
        return false;
    if (!reader.read(minutes)) return false;
    bool no_base = false;
    if (reader.take(':')) {
        if (!reader.read(seconds)) return false;
    } else {
        no_base = minutes == 0;
    }
    reader.skip_word();
    if (!reader.read_seconds_as_ms(increment_ms)) increment_ms = 0;
    // "level 0 0 INC", the increment alone (the "0 1" games of chess servers),
    // thinks on the increment; a base of 0 with nothing added is no clock.
    const bool increment_only = no_base && increment_ms > 0;
    if (no_base && !increment_only) return false;
    const i32 base = bounded_clock((minutes * seconds_per_minute + seconds) * tenths_per_second);
    clock.base = increment_only ? 0 : base < least_base ? least_base : base;
    const long long most_ms = ms_from_tenths(max_clock);
    clock.increment = bounded_clock(tenths_rounded(increment_ms < most_ms ? increment_ms : most_ms));
    clock.moves_per_session = static_cast<u32>(moves_per_session);
    clock.moves_to_go = 0;
    limits.move_time_ms = 0;
    clock.restart();
    return true;
}

bool set_xboard_move_time(s_player_limits& limits, const char* numbers) {
    c_xboard_numbers reader(numbers);
    long long seconds = 0;
    if (!reader.read(seconds) || seconds <= 0) return false;
    limits.move_time_ms =
        seconds > max_move_time_ms / ms_per_second ? max_move_time_ms : static_cast<i32>(seconds * ms_per_second);
    return true;
}

bool set_xboard_depth(s_player_limits& limits, const s_player_choice& choice, const char* numbers) {
    c_xboard_numbers reader(numbers);
    long long depth = 0;
    if (!reader.read(depth) || depth <= 0) return false;
    limits.depth = bounded_search_depth(choice, depth);
    return true;
}

// Taken as it is (a clock below zero as zero): a clock raised to a second
// would let the search spend time that is not there.
bool set_xboard_remaining_time(s_clock& clock, const char* numbers) {
    c_xboard_numbers reader(numbers);
    long long hundredths = 0;
    if (!reader.read(hundredths)) return false;
    clock.report_remaining_ms(hundredths * ms_per_hundredth);
    return true;
}
