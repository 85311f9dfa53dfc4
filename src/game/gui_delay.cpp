#include "game/gui_delay.h"

void c_gui_delay::clock_reported(long long clock_ms) {
    if (seen == e_seen::move) {
        const long long delay = expected_ms - clock_ms;
        if (delay >= -rounding_ms && delay <= longest_delay_ms) add_sample(delay < 0 ? 0 : static_cast<i32>(delay));
    }
    reported_ms = clock_ms;
    seen = e_seen::report;
}

void c_gui_delay::move_sent(i32 think_ms, long long added_ms) {
    // Only a move between two reports is compared; a second move without a
    // report between them leaves nothing to compare.
    if (seen != e_seen::report) {
        seen = e_seen::nothing;
        return;
    }
    expected_ms = reported_ms - think_ms + added_ms;
    seen = e_seen::move;
}

void c_gui_delay::add_sample(i32 ms) {
    samples[next] = ms;
    next = (next + 1) % window;
    if (count < window) ++count;
}

i32 c_gui_delay::estimate_ms() const {
    i32 worst = count == 0 ? assumed_ms : 0;
    for (int i = 0; i < count; ++i)
        if (samples[i] > worst) worst = samples[i];
    return worst < floor_ms ? floor_ms : worst;
}
