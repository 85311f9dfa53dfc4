#include "control/interactie.h"

#include <ostream>
#include <new>

#include "book/boek_engine.h"
#include "notation/coordinate.h"
#include "notation/print.h"
#include "search/zwerk_engine.h"

c_interactie::c_interactie(s_output& front_end_output, s_clock& front_end_clock)
    : output(front_end_output), clock(front_end_clock), legal_moves(&game.position) {
    update();
    renew_book_player(game);
}

c_interactie::~c_interactie() {
    delete search_player;
    delete book_player;
}

void c_interactie::update() {
    legal_moves.fill();
    if (legal_moves.count > 0) return;
    int new_result = result_draw;
    if (game.position.side_in_check()) new_result = game.position.side == white ? result_black_won : result_white_won;
    if (new_result != result) {
        result = new_result;
        report_result(new_result);
    }
    stop_computer();
    mark_last_move_no_reply();
}

void c_interactie::report_result(int new_result) const {
    if (output.protocol())
        output.out() << result_texts[new_result] << std::endl;
    else if (output.console())
        output.out() << "\n  " << label_words[word_result] << ' ' << result_texts[new_result] << std::flush;
}

// The final move is stored again with the no-reply flag, so it prints as mate.
void c_interactie::mark_last_move_no_reply() {
    if (game.cursor == 0) return;
    Move last = game.moves[game.cursor - 1];
    game.undo();
    last.flags |= flag_no_reply;
    game.append_move(last);
}

void c_interactie::stop_computer() {
    delete search_player;
    search_player = nullptr;
    player_kind[white] = player_kind[black] = kind_human;
}

void c_interactie::stop_computer_if_playing() {
    if (player_kind[white] == kind_computer || player_kind[black] == kind_computer) stop_computer();
}

void c_interactie::renew_search_player() {
    c_notatie* on_board = new (std::nothrow) c_notatie(game);
    if (!on_board) return;
    on_board->truncate(game.cursor);
    delete search_player;
    search_player = nullptr;
    if (player_kind[white] != kind_human || player_kind[black] != kind_human)
        search_player = new (std::nothrow) c_zwerk_engine(*on_board, output, &clock);
    delete on_board;
}

void c_interactie::delete_book_player() {
    delete book_player;
    book_player = nullptr;
}

void c_interactie::renew_book_player(const c_notatie& record) {
    delete_book_player();
    book_player = new (std::nothrow) c_boek_engine(record, output);
}

// Common tail of new_game, load_position and load_game; a null book record leaves no book player.
void c_interactie::restart_players(const c_notatie* book_record) {
    clock.restart();
    if (search_player) renew_search_player();
    if (book_record)
        renew_book_player(*book_record);
    else
        delete_book_player();
    update();
}

void c_interactie::new_game() {
    stop_computer_if_playing();
    game.reset();
    result = result_none;
    restart_players(&game);
}

// A set-up position is never in the book.
void c_interactie::load_position(const c_basis_stelling& state) {
    stop_computer_if_playing();
    game.set_position(state);
    result = result_none;
    restart_players(nullptr);
}

void c_interactie::load_game(const c_notatie& record, int result_code) {
    stop_computer_if_playing();
    game.load_record(record);
    result = result_code;
    restart_players(&record);
}

bool c_interactie::recognise_move(ParseBuffer buffer, Move& m) const {
    ParsedMove parsed;
    if (parse_move(buffer, parsed) != 0) return false;
    int index = 0;
    if (!match_move(legal_moves.moves, legal_moves.count, parsed, index)) return false;
    m = legal_moves.moves[index];
    return true;
}

i32 c_interactie::ask_move(Move* replies, u8& count) {
    if (player_kind[side_to_move()] == kind_human) return status_no_answer;
    const u8 capacity = count;
    i32 status = book_player ? book_player->choose_move(replies, count) : status_no_answer;
    if (status == status_no_answer && search_player) {
        count = capacity;
        status = search_player->choose_move(replies, count);
    }
    if (status == status_no_answer) count = 0;
    if (status != status_no_answer && output.console())
        output.out() << "\n(s" << status << " n" << static_cast<int>(count) << ")" << std::flush;
    return status;
}

// Replaces m by the legal-move entry with the same squares and pieces, so a
// move from any source is played with exact flags, and nothing illegal is.
bool c_interactie::find_legal(Move& m) const {
    for (const Move& legal : legal_moves)
        if (legal.from == m.from && legal.to == m.to && legal.kind == m.kind) {
            m = legal;
            return true;
        }
    return false;
}

// The record holds 500 half-moves; a further move is refused and nothing changes.
void c_interactie::report_full_record(const Move& m) const {
    if (output.protocol())
        output.out() << "Error (record full): " << coordinate_text(m) << std::endl;
    else if (output.console())
        output.out() << "? record full" << std::flush;
}

bool c_interactie::play_move(Move m) {
    if (!find_legal(m)) return false;
    if (mark_disambiguation(legal_moves.moves, legal_moves.count, m) == 0) return false;
    if (record_full()) {
        report_full_record(m);
        return false;
    }
    game.append_move(m);
    tell_move_made(m);
    result = result_none;
    update();
    return true;
}

bool c_interactie::take_back() {
    if (game.cursor == 0) return false;
    // Taking back at the console puts the computer aside; a front end says itself who plays.
    if (!output.xboard_mode) stop_computer_if_playing();
    if (!game.undo()) return false;
    tell_move_taken_back();
    update();
    return true;
}

bool c_interactie::step_forward() {
    Move m;
    if (!game.redo(m)) return false;
    tell_move_made(m);
    update();
    return true;
}

void c_interactie::tell_move_made(const Move& m) {
    if (search_player) search_player->move_made(m);
    if (book_player) book_player->move_made(m);
}

void c_interactie::tell_move_taken_back() {
    if (search_player) search_player->move_taken_back();
    if (book_player) book_player->move_taken_back();
}
