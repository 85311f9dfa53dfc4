#include "control/interactie.h"

#include <new>
#include <ostream>

#include "book/boek_engine.h"
#include "notation/print.h"

c_interactie::c_interactie(s_output& front_end_output, s_clock& front_end_clock)
    : output(front_end_output), clock(front_end_clock) {
    update();
    renew_book_player(game);
}

c_interactie::~c_interactie() {
    delete search_player;
    delete book_player;
}

void c_interactie::update() { refresh(false); }

// The game keeps its legal moves in step; at the end of the game the result
// is reported once, the computer stops and a final mate or stalemate move is marked.
void c_interactie::refresh(bool drawn_before) {
    end = find_end();
    if (end == e_game_end::none) return;
    int new_result = result_draw;
    if (end == e_game_end::checkmate) new_result = game.position.side == white ? result_black_won : result_white_won;
    if (new_result != result) {
        result = new_result;
        if (!(drawn_before && drawn_by_rule())) report_result(new_result);
    }
    stop_computer();
    if (game.legal_moves.count == 0) game.mark_final_move();
}

e_game_end c_interactie::find_end() const {
    if (game.legal_moves.count == 0)
        return game.position.side_in_check() ? e_game_end::checkmate : e_game_end::stalemate;
    switch (draw_by_rule(game, start_half_moves)) {
        case e_draw_rule::repetition:
            return e_game_end::repetition;
        case e_draw_rule::fifty_moves:
            return e_game_end::fifty_moves;
        case e_draw_rule::insufficient_material:
            return e_game_end::insufficient_material;
        case e_draw_rule::none:
            break;
    }
    // A protocol front end is told the game is over; the console computer stops when asked (ask_move).
    return record_full() && output.protocol() ? e_game_end::record_full : e_game_end::none;
}

// Over although moves are legal.
bool c_interactie::drawn_by_rule() const {
    return end != e_game_end::none && end != e_game_end::checkmate && end != e_game_end::stalemate;
}

namespace {

const char* end_reason(e_game_end end, int result) {
    switch (end) {
        case e_game_end::checkmate:
            return result == result_white_won ? "White mates" : "Black mates";
        case e_game_end::stalemate:
            return "Stalemate";
        case e_game_end::repetition:
            return "Draw by repetition";
        case e_game_end::fifty_moves:
            return "Fifty move rule";
        case e_game_end::insufficient_material:
            return "Insufficient material";
        case e_game_end::record_full:
            return "Game record full";
        case e_game_end::none:
            break;
    }
    return "";
}

}  // namespace

// The first protocol gives mate and stalemate without a reason, as it always did.
void c_interactie::report_result(int new_result) const {
    if (output.protocol()) {
        output.out() << result_texts[new_result];
        if (drawn_by_rule() || output.protocol_version >= 2) output.out() << " {" << end_reason(end, new_result) << '}';
        output.out() << std::endl;
    } else if (output.console()) {
        output.out() << "\n  " << label_words[word_result] << ' ' << result_texts[new_result] << std::flush;
    }
}

bool c_interactie::claim_draw() {
    if (!drawn_by_rule()) return false;
    result = result_draw;
    report_result(result);
    stop_computer();
    return true;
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
        search_player = make_search_player(chosen_player, *on_board, &clock, search_stop, search_report);
    delete on_board;
}

// A GUI repeats its settings before every game: the same choice keeps the player and its tables.
void c_interactie::choose_player(const s_player_choice& choice) {
    if (choice == chosen_player) return;
    chosen_player = choice;
    if (search_player) renew_search_player();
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
    tags.clear();
    result = result_none;
    start_half_moves = 0;
    restart_players(&game);
}

// A set-up position is never in the book.
void c_interactie::load_position(const c_basis_stelling& state, int half_moves_before) {
    stop_computer_if_playing();
    game.set_position(state);
    tags.clear();
    result = result_none;
    start_half_moves = half_moves_before;
    restart_players(nullptr);
}

void c_interactie::load_game(const c_notatie& record, int result_code, const c_game_tags& read_tags) {
    stop_computer_if_playing();
    game.load_record(record);
    tags = read_tags;
    result = result_code;
    start_half_moves = 0;
    restart_players(&record);
}

bool c_interactie::recognise_move(ParseBuffer buffer, Move& m) const {
    return game.find_move(buffer, m) == e_move_lookup::found;
}

i32 c_interactie::ask_move(Move* replies, u8& count) {
    if (player_kind[side_to_move()] == kind_human) return status_no_answer;
    // A full record ends the computer's play, as a mate does: said once, as
    // both sides are then human and nobody is asked again.
    if (record_full() && player_kind[side_to_move()] == kind_computer) {
        stop_computer();
        report_record_full_stop();
        count = 0;
        return status_no_answer;
    }
    const u8 capacity = count;
    i32 status = book_player && use_book ? book_player->choose_move(replies, count) : status_no_answer;
    if (status == status_no_answer && search_player) {
        count = capacity;
        status = search_player->choose_move(replies, count);
    }
    if (status == status_no_answer) count = 0;
    if (status != status_no_answer && output.console())
        output.out() << "\n(s" << status << " n" << static_cast<int>(count) << ")" << std::flush;
    return status;
}

// The record holds 500 half-moves; a further move is refused and nothing changes.
void c_interactie::report_full_record(const Move& m) const {
    if (output.protocol())
        output.out() << "Error (record full): " << coordinate_text(m) << std::endl;
    else if (output.console())
        output.out() << "? record full" << std::flush;
}

void c_interactie::report_record_full_stop() const {
    if (output.protocol())
        output.out() << "telluser record full" << std::endl;
    else if (output.console())
        output.out() << "? record full" << std::endl;
}

// The players follow the shortened record; a game this long is out of the book.
void c_interactie::make_room() {
    start_half_moves = game.make_room(start_half_moves);
    delete_book_player();
    if (search_player) renew_search_player();
}

bool c_interactie::play_move(Move m) {
    const bool drawn_before = drawn_by_rule();
    if (endless_record && game.record_full()) make_room();
    switch (game.play_legal(m)) {
        case e_play_outcome::not_legal:
            return false;
        case e_play_outcome::record_full:
            report_full_record(m);
            return false;
        case e_play_outcome::played:
            break;
    }
    tell_move_made(m);
    result = result_none;
    refresh(drawn_before);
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
