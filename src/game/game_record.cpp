#include "game/game_record.h"

void c_partij::reset() {
    position = static_cast<const c_basis_stelling&>(begin_stelling);
    reset_to_start();
    cursor = 0;
}

void c_partij::set_position(const c_basis_stelling& state) {
    position = state;
    set_start(state);
    cursor = 0;
}

void c_partij::load_record(const c_notatie& record) {
    copy_board_state(record);
    count = record.count;
    for (int i = 0; i < count; ++i) moves[i] = record.moves[i];
    position = static_cast<const c_basis_stelling&>(record);
    cursor = 0;
    Move m;
    while (get_move(cursor, m)) {
        ++cursor;
        position.make_move(m);
    }
}

bool c_partij::append_move(const Move& m) {
    if (!put_move(cursor, m)) return false;
    position.make_move(m);
    ++cursor;
    return true;
}

bool c_partij::redo(Move& out) {
    if (!get_move(cursor, out)) return false;
    ++cursor;
    position.make_move(out);
    return true;
}

bool c_partij::undo() {
    if (cursor == 0) return false;
    --cursor;
    Square saved = cursor == 0 ? en_passant : en_passant_after(moves[cursor - 1]);
    position.unmake_move(moves[cursor], saved);
    return true;
}
