// The computer's clock: the time control, what is left of it and the GUI's
// learned delay. Times are in tenths of a second unless the name says
// otherwise. The controller credits it after each computer move; the search
// reads it and books the time it used. The limits of one search (depth,
// nodes, a fixed time, no limit, pondering) are a value apart: s_player_limits.
#pragma once

#include "board/types.h"
#include "game/gui_delay.h"
#include "game/units.h"

constexpr i32 default_clock = 3000;  // five minutes
// Clock settings are kept within 1000 hours, so that typed numbers of any
// size and a long run of increments never overflow a clock.
constexpr i32 max_clock = 36000000;
constexpr i32 max_move_time_ms = max_clock;  // a fixed time for one move, within 10 hours

// Tenths of a second brought into 0 .. max_clock.
constexpr i32 bounded_clock(long long tenths) {
    return tenths < 0 ? 0 : tenths > max_clock ? max_clock : static_cast<i32>(tenths);
}

struct s_clock {
    i32 base = default_clock;       // for the whole game, or for each session of moves
    i32 remaining = default_clock;  // left to the computer
    i32 increment = 0;              // added after each computer move
    u32 moves_per_session = 0;      // base comes again after this many own moves; 0: base is for the whole game
    u32 moves_to_go = 0;            // own moves to the next time control when the front end says so; 0: unknown
    c_gui_delay delay;              // what the GUI charges each move beyond the thinking
    i32 search_ms = 0;              // thinking time of the last search; 0 after a move without one

    // The learned delay stays: a new game's full clock is no fall to compare.
    void restart() { remaining = base; }

    // The GUI's report of the computer's clock, in milliseconds.
    void report_remaining_ms(long long ms) {
        remaining = bounded_clock(ms / ms_per_tenth);
        delay.clock_reported(ms < 0 ? 0 : ms);
        search_ms = 0;
    }

    // Own moves left up to the next time control, the move to play included;
    // 0 when the clock is for the whole game.
    u32 session_moves_left(u32 own_moves_made) const {
        if (moves_to_go != 0) return moves_to_go;
        if (moves_per_session != 0) return moves_per_session - own_moves_made % moves_per_session;
        return 0;
    }

    // After a computer move that brought its own moves to own_moves_made: the
    // increment, and the base again when the move completed a session.
    // A move that ran on the clock (on_clock: neither a fixed time a move nor
    // without limit) is also compared with the GUI's next report of the clock.
    void after_move(u32 own_moves_made, bool on_clock) {
        long long added = increment;
        if (moves_per_session != 0 && own_moves_made % moves_per_session == 0) added += base;
        if (added != 0) remaining = bounded_clock(remaining + added);
        if (on_clock)
            delay.move_sent(search_ms, added * ms_per_tenth);
        else
            delay.forget_reports();
        search_ms = 0;
    }
};
