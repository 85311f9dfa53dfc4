// The time a GUI charges for each move beyond the thinking the program
// measures itself: pipes, the GUI's own work, showing the move. It is learned
// from the GUI's reports of the clock: between the report before a move and
// the report before the next one, the clock falls by the thinking time measured
// here plus that delay (less what the GUI added after the move).
#pragma once

#include "board/types.h"

// Front ends of a GUI: the least delay assumed (UCI's "Move Overhead" may set
// another), and the delay assumed before the GUI's first reports, which on
// these machines came to 70-95 ms a move under xboard.
constexpr i32 gui_delay_floor_ms = 10;
constexpr i32 gui_delay_assumed_ms = 100;
constexpr i32 gui_delay_floor_limit_ms = 5000;

class c_gui_delay {
public:
    // Moves remembered: the estimate follows the worst of them.
    static constexpr int window = 8;
    // A clock that falls by more than this over one move was set some other
    // way (a take-back, a session the GUI did not announce): no delay is that long.
    static constexpr i32 longest_delay_ms = 1000;
    // A clock that falls by less than the thinking time by up to this much is
    // taken as no delay at all: the GUI's clock counts in hundredths.
    static constexpr i32 rounding_ms = 50;

    // The front end of a GUI sets the least delay to assume and the delay
    // assumed before the first report; without a GUI both stay 0.
    void set_floor(i32 ms) { floor_ms = ms < 0 ? 0 : ms; }
    void set_assumed(i32 ms) { assumed_ms = ms < 0 ? 0 : ms; }
    i32 floor() const { return floor_ms; }

    // The GUI's clock of the program's side before a move, in milliseconds.
    void clock_reported(long long clock_ms);
    // A move was sent after think_ms of thinking measured here; the GUI adds
    // added_ms to the clock after it (an increment, a new session).
    void move_sent(i32 think_ms, long long added_ms);
    // The clock does not run down between reports (a fixed time a move, no
    // limit): the next report starts a new comparison.
    void forget_reports() { seen = e_seen::nothing; }

    // The delay held back for each move: the longest of the recent moves,
    // the assumed delay before any, and never below the floor.
    i32 estimate_ms() const;
    int samples_taken() const { return count; }

private:
    enum class e_seen : u8 { nothing, report, move };

    i32 samples[window] = {};
    int count = 0;  // samples held, at most window
    int next = 0;   // the slot the next sample overwrites
    i32 floor_ms = 0;
    i32 assumed_ms = 0;
    e_seen seen = e_seen::nothing;
    long long reported_ms = 0;  // the last report
    long long expected_ms = 0;  // the clock the GUI should report next, were there no delay

    void add_sample(i32 ms);
};
