#include "game/game_record.h"

#include <cassert>

#include "notation/print.h"

bool c_notatie::set_up() const {
    for (int sq = 0; sq < 64; ++sq)
        if (board[sq] != begin_stelling.board[sq]) return true;
    return moved != begin_stelling.moved || en_passant != begin_stelling.en_passant || side != begin_stelling.side;
}

void c_partij::reset() { set_position(begin_stelling); }

void c_partij::set_position(const c_basis_stelling& state) {
    position = state;
    set_start(state);
    cursor = 0;
    legal_moves.fill();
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
    legal_moves.fill();
}

bool c_partij::append_move(const Move& m) {
    if (!put_move(cursor, m)) return false;
    position.make_move(m);
    ++cursor;
    legal_moves.fill();
    return true;
}

bool c_partij::redo(Move& out) {
    if (!get_move(cursor, out)) return false;
    ++cursor;
    position.make_move(out);
    legal_moves.fill();
    return true;
}

bool c_partij::undo() {
    if (cursor == 0) return false;
    --cursor;
    Square saved = cursor == 0 ? en_passant : en_passant_after(moves[cursor - 1]);
    position.unmake_move(moves[cursor], saved);
    legal_moves.fill();
    return true;
}

e_move_lookup c_partij::find_move(ParseBuffer buffer, Move& m) const {
    ParsedMove parsed;
    if (parse_move(buffer, parsed) != 0) return e_move_lookup::not_a_move;
    return find_move(parsed, m) ? e_move_lookup::found : e_move_lookup::no_single_move;
}

bool c_partij::find_move(const ParsedMove& parsed, Move& m) const {
    const int index = find_index(parsed);
    if (index < 0) return false;
    m = legal_moves.moves[index];
    return true;
}

int c_partij::find_index(const ParsedMove& parsed) const {
    int index = 0;
    return match_move(legal_moves.moves, legal_moves.count, parsed, index) ? index : -1;
}

// The legal move with the same squares and pieces, so that a move from any
// source is played with exact flags, and nothing illegal is.
int c_partij::listed_index(const Move& m) const {
    for (int i = 0; i < legal_moves.count; ++i) {
        const Move& legal = legal_moves.moves[i];
        if (legal.from == m.from && legal.to == m.to && legal.kind == m.kind) return i;
    }
    return -1;
}

e_play_outcome c_partij::play_legal(Move& m) {
    const int index = listed_index(m);
    if (index < 0) return e_play_outcome::not_legal;
    return play_listed(index, m);
}

e_play_outcome c_partij::play_listed(int index, Move& played) {
    if (index < 0 || index >= legal_moves.count) return e_play_outcome::not_legal;
    Move m = legal_moves.moves[index];
    mark_disambiguation(legal_moves.moves, legal_moves.count, m);
    if (record_full()) return e_play_outcome::record_full;
    append_move(m);
    played = m;
    return e_play_outcome::played;
}

void c_partij::mark_final_move() {
    if (cursor == 0) return;
    Move last = moves[cursor - 1];
    undo();
    last.flags |= flag_no_reply;
    append_move(last);
}

int c_partij::result_without_moves() const {
    if (!position.side_in_check()) return result_draw;
    return position.side == white ? result_black_won : result_white_won;
}

int c_partij::make_room(int half_moves_before) {
    if (count <= kept_moves) return half_moves_before;
    const int dropped = count - kept_moves;
    assert(cursor >= dropped);
    c_stelling start(static_cast<const c_basis_stelling&>(*this));
    int since_progress = half_moves_before;
    for (int i = 0; i < dropped; ++i) {
        const Move& m = moves[i];
        since_progress = m.is_capture() || m.moving_type() == pawn ? 0 : since_progress + 1;
        start.make_move(m);
    }
    copy_board_state(start);
    for (int i = 0; i < kept_moves; ++i) moves[i] = moves[dropped + i];
    count = static_cast<u16>(kept_moves);
    cursor = static_cast<u16>(cursor - dropped);
    return since_progress;
}
