// How a running search learns that it must end before its iteration does.
// The search asks every few thousand steps; the front end answers from what
// it has read meanwhile ("?", "stop", a command that ends the game).
#pragma once

#include "board/types.h"

enum class e_stop : u8 {
    none,      // go on
    move_now,  // end now and answer the best move found so far
    abandon,   // end now; no move is wanted (the game ended or changed)
    // The search ran on the opponent's time and the move it expected has
    // been played: it goes on as the move, on the clock from now.
    ponder_hit,
};

class c_search_stop {
public:
    c_search_stop() = default;
    c_search_stop(const c_search_stop&) = delete;
    c_search_stop& operator=(const c_search_stop&) = delete;
    virtual ~c_search_stop() = default;

    // Called while the search runs; must not block.
    virtual e_stop poll() = 0;
    // The search has ended. Returns once the front end wants its answer
    // (move_now), or abandon when nobody does; at once unless the front end
    // holds the answer of a search without end until it asks for it.
    virtual e_stop wait_for_release() { return e_stop::move_now; }
};
