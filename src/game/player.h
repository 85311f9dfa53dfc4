// c_engine: the base of every computer player. It keeps its own copy of the
// game and follows it move by move.
#pragma once

#include "game/game_record.h"

// Status codes of choose_move.
constexpr i32 status_no_answer = 0;
constexpr i32 status_checkmated = 1;
constexpr i32 status_stalemated = 2;
constexpr i32 status_first_playable = 7;  // from here on the first reply is played
constexpr i32 status_mate_found = 7;
constexpr i32 status_single_move = 9;
constexpr i32 status_all_exact = 10;
constexpr i32 status_book_move = 10;
constexpr i32 status_limit_reached = 11;

class c_engine {
public:
    c_notatie record;

    explicit c_engine(const c_notatie& game) : record(game) {}
    c_engine(const c_engine&) = delete;
    c_engine& operator=(const c_engine&) = delete;
    virtual ~c_engine() = default;

    // Replies best first; count holds the capacity in and the number written out.
    virtual i32 choose_move(Move* replies, u8& count) {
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
};
