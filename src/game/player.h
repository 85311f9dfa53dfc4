// c_engine: the base of every computer player. It keeps its own copy of the
// game and follows it move by move.
#pragma once

#include "game/game_record.h"
#include "game/search_limits.h"

// What choose_move answers. The numbers are part of the console's "(sN nM)"
// line, so they stay as they are: 0 asks the next player, 1 to 6 offer no
// move, 7 and above mean the first reply is to be played.
enum e_status : i32 {
    status_no_answer = 0,
    status_checkmated = 1,
    status_stalemated = 2,
    status_mate_found = 7,  // the search found a forced mate for the side to move
    status_single_move = 9,
    // Nothing is left to search: every root move has an exact result, or the
    // book chose the move.
    status_settled = 10,
    status_limit_reached = 11,  // the search ended at its depth or time limit
};

// Whether the first reply of a choice with this status is to be played.
constexpr bool playable(e_status status) { return status >= status_mate_found; }

class c_engine {
public:
    c_notatie record;
    // The limits of the next choice, set by whoever asks for it.
    s_player_limits limits;

    explicit c_engine(const c_notatie& game) : record(game) {}
    c_engine(const c_engine&) = delete;
    c_engine& operator=(const c_engine&) = delete;
    virtual ~c_engine() = default;

    // Replies best first; count holds the capacity in and the number written out.
    virtual e_status choose_move(Move* replies, u8& count) {
        (void)replies;
        count = 0;
        return status_no_answer;
    }
    // The opponent's reply the last choice expects to its first move, a legal
    // move; false when it knows none or a move was made or taken back since.
    virtual bool expected_reply(Move& reply) const {
        (void)reply;
        return false;
    }
    virtual bool move_made(const Move& m) { return record.put_move(record.count, m); }
    virtual bool move_taken_back() { return record.count > 0 && record.truncate(record.count - 1); }
    // Forgets what its searches learned, for a new game; false when it
    // cannot in place and is to be made anew.
    virtual bool forget_searches() { return false; }
};
