// The game record (start position and moves) and the game in play (record,
// current position and a cursor for undo and redo).
#pragma once

#include "board/stelling.h"

class c_notatie : public c_basis_stelling {
public:
    static constexpr int max_moves = 500;

    Move moves[max_moves];
    u16 count = 0;

    c_notatie() { copy_board_state(begin_stelling); }

    bool get_move(int index, Move& out) const {
        if (index < 0 || index >= count) return false;
        out = moves[index];
        return true;
    }
    // Stores at index (at most count) and cuts off the later moves.
    bool put_move(int index, const Move& m) {
        if (index < 0 || index >= max_moves || index > count) return false;
        moves[index] = m;
        count = static_cast<u16>(index + 1);
        return true;
    }
    bool truncate(int n) {
        if (n < 0 || n >= count) return false;
        count = static_cast<u16>(n);
        return true;
    }
    void reset_to_start() { set_start(begin_stelling); }
    void set_start(const c_basis_stelling& state) {
        copy_board_state(state);
        count = 0;
    }
    bool full() const { return count >= max_moves; }
};

class c_partij : public c_notatie {
public:
    c_stelling position;
    u16 cursor = 0;
    // Views handed to the controller.
    c_notatie* record_view;
    c_stelling* position_view;
    u16* cursor_view;

    c_partij() : record_view(this), position_view(&position), cursor_view(&cursor) { reset(); }
    explicit c_partij(const c_basis_stelling& state) : c_partij() { set_position(state); }
    c_partij(const c_partij&) = delete;
    c_partij& operator=(const c_partij&) = delete;

    void reset();
    void set_position(const c_basis_stelling& state);
    void load_record(const c_notatie& record);
    // Plays the move at the cursor; a full record refuses it and nothing changes.
    bool append_move(const Move& m);
    bool redo(Move& out);
    bool undo();
};
