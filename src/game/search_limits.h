// The limits a front end puts on one search, apart from the clock the search
// may also run on: plies, nodes, a fixed time, a mate to find, no limit at
// all, the opponent's time. Numbers are as the front end read them; the
// controller brings them within what the player can do.
#pragma once

#include "board/types.h"

struct s_search_limits {
    long long depth = 0;         // plies; 0: none
    long long nodes = 0;         // moves generated; 0: none
    long long move_time_ms = 0;  // a fixed time for the move; 0: the clock decides
    long long mate = 0;          // a mate in this many moves is looked for; 0: none
    bool infinite = false;       // only the front end ends the search
    bool ponder = false;         // on the opponent's time until the front end reports a ponder hit

    // A mate in n moves is found within 2n - 1 plies.
    long long depth_for_mate() const {
        if (mate > 0 && (depth == 0 || depth > 2 * mate - 1)) return 2 * mate - 1;
        return depth;
    }
};

// What a GUI says of the computer's clock before one search.
struct s_clock_report {
    long long remaining_ms = -1;  // below 0: no clock
    long long increment_ms = 0;
    long long moves_to_go = 0;  // own moves to the next time control; 0: unknown
};

// The search has a clock or a fixed time to end it.
constexpr bool timed(const s_search_limits& limits, const s_clock_report& time) {
    return time.remaining_ms >= 0 || limits.move_time_ms > 0;
}

// A search on the opponent's time with no clock to go on after its hit: the
// hit ends it with its move, as a stop does.
constexpr bool unclocked_ponder(const s_search_limits& limits, const s_clock_report& time) {
    return limits.ponder && !timed(limits, time);
}

// The limits of one search as the player takes them, brought within what it
// can do: the controller sets them before each choice from the front end's
// words (xboard's st, sd, analyze; UCI's go) and from the game.
struct s_player_limits {
    u8 depth = 0;           // greatest iteration depth; 0: none beyond the player's own
    u64 nodes = 0;          // the search ends after this many (classic: moves generated); 0: none
    i32 move_time_ms = 0;   // a fixed time for each move; 0: the clock decides
    bool infinite = false;  // no time limit at all: only the front end ends the search
    // On the opponent's time: no limit until the front end says the move
    // expected was played (a ponder hit); the clock runs from then on.
    bool pondering = false;
    // The book played the computer's last move and has none for this one:
    // the search may think longer.
    bool first_out_of_book = false;

    // Runs on the clock: neither a fixed time a move nor without limit.
    constexpr bool clock_control() const { return move_time_ms == 0 && !infinite; }
};
