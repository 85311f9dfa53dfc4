// The computer's clock and the limits a front end puts on one search. Times
// are in tenths of a second unless the name says otherwise. The front end owns
// it and sets it from its commands (the console's "!n", xboard's level, st, sd,
// time; a UCI front end's wtime/btime, winc/binc, movestogo, movetime, depth,
// nodes, infinite); the search reads it and books the time it used.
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
    i32 move_time_ms = 0;           // a fixed time for each move; 0: the clock decides
    u8 depth_limit = 0;             // greatest iteration depth; 0: none beyond the search's own
    u64 node_limit = 0;             // the search ends after generating this many moves; 0: none
    bool infinite = false;          // no time limit at all: only the front end ends the search
    // On the opponent's time: no limit until the front end says the move
    // expected was played (a ponder hit); the clock runs from then on.
    bool pondering = false;
    // The book played the computer's last move and has none for this one: the
    // controller says so for the search it asks, which may think longer.
    bool first_out_of_book = false;
    c_gui_delay delay;  // what the GUI charges each move beyond the thinking
    i32 search_ms = 0;  // thinking time of the last search; 0 after a move without one

    // The learned delay stays: a new game's full clock is no fall to compare.
    void restart() { remaining = base; }

    // Runs on the clock: neither a fixed time a move nor without limit.
    bool clock_control() const { return move_time_ms == 0 && !infinite; }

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
    // The move is also compared with the GUI's next report of the clock.
    void after_move(u32 own_moves_made) {
        long long added = increment;
        if (moves_per_session != 0 && own_moves_made % moves_per_session == 0) added += base;
        if (added != 0) remaining = bounded_clock(remaining + added);
        if (clock_control())
            delay.move_sent(search_ms, added * ms_per_tenth);
        else
            delay.forget_reports();
        search_ms = 0;
    }
};
