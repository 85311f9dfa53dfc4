#include "control/interactie.h"

#include <new>

#include "book/boek_engine.h"
#include "notation/print.h"

c_interactie::c_interactie(s_output& front_end_output) : output(front_end_output) {
    update();
    renew_book_player(current);
}

c_interactie::~c_interactie() = default;

void c_interactie::update() { refresh(false); }

// The game keeps its legal moves in step; at the end of the game the result
// is reported once, the computer stops and a final mate or stalemate move is marked.
void c_interactie::refresh(bool drawn_before) {
    end = find_end();
    if (end == e_game_end::none) return;
    int new_result = result_draw;
    if (end == e_game_end::checkmate) new_result = side_to_move() == white ? result_black_won : result_white_won;
    if (new_result != game_result) {
        game_result = new_result;
        if (!(drawn_before && drawn_by_rule(end)) && listener) listener->game_over(new_result, end);
    }
    stop_computer();
    if (current.legal_moves.count == 0) current.mark_final_move();
}

e_game_end c_interactie::find_end() const {
    if (current.legal_moves.count == 0)
        return current.position.side_in_check() ? e_game_end::checkmate : e_game_end::stalemate;
    switch (draw_by_rule(current, half_moves_before_start)) {
        case e_draw_rule::repetition:
            return e_game_end::repetition;
        case e_draw_rule::fifty_moves:
            return e_game_end::fifty_moves;
        case e_draw_rule::insufficient_material:
            return e_game_end::insufficient_material;
        case e_draw_rule::none:
            break;
    }
    return e_game_end::none;
}

void c_interactie::stop_computer() {
    put_search_player_aside();
    player_kind[white] = player_kind[black] = e_player_kind::human;
}

void c_interactie::set_sides(e_player_kind to_move, e_player_kind other) {
    const Color side = side_to_move();
    player_kind[side] = to_move;
    player_kind[side ^ 1] = other;
    renew_search_player();
}

void c_interactie::stop_computer_if_playing() {
    if (player_kind[white] == e_player_kind::computer || player_kind[black] == e_player_kind::computer) stop_computer();
}

void c_interactie::renew_search_player() { renew_search_player(nullptr); }

void c_interactie::renew_search_player(s_player_choice* taken) {
    const std::unique_ptr<c_notatie> on_board(new (std::nothrow) c_notatie(current));
    if (!on_board) return;
    on_board->truncate(current.cursor);
    put_search_player_aside();
    if (player_kind[white] != e_player_kind::human || player_kind[black] != e_player_kind::human) {
        search_player.reset(make_search_player(chosen_player, *on_board, &clock, search_stop, search_report,
                                               idle_search_player.release(), taken));
    } else if (taken && playing_search(chosen_player) == e_search_kind::strong) {
        // Made now, while nobody waits for a move, so that a table the
        // system cannot give is refused when its size is chosen.
        idle_search_player.reset(make_search_player(chosen_player, *on_board, &clock, search_stop, search_report,
                                                    idle_search_player.release(), taken));
    }
}

// Kept for the next search player, with what its searches learned.
void c_interactie::put_search_player_aside() {
    if (search_player) idle_search_player = std::move(search_player);
}

// The search player is made once, for the new game, from one that forgot
// its searches: a player that forgets in place keeps its memory, as made
// anew each game a large table would be given back and asked for again
// every time. An analysis goes on in the new game.
void c_interactie::new_gui_game() {
    limits.depth = 0;
    stop_computer_if_playing();
    const bool analysing = search_player != nullptr;
    put_search_player_aside();
    if (idle_search_player && !idle_search_player->forget_searches()) idle_search_player.reset();
    current.reset();
    tags.clear();
    game_result = result_none;
    half_moves_before_start = 0;
    clock.restart();
    renew_book_player(current);
    if (analysing) renew_search_player();
    update();
}

void c_interactie::forget_searches() {
    const bool playing = search_player != nullptr;
    put_search_player_aside();
    if (idle_search_player && !idle_search_player->forget_searches()) idle_search_player.reset();
    if (playing) renew_search_player();
}

// A GUI repeats its settings before every game: the same choice keeps the player and its tables.
bool c_interactie::choose_player(const s_player_choice& choice) {
    if (choice == chosen_player) return true;
    chosen_player = choice;
    s_player_choice taken = choice;
    renew_search_player(&taken);
    chosen_player = taken;
    return taken == choice;
}

void c_interactie::delete_book_player() { book_player.reset(); }

void c_interactie::renew_book_player(const c_notatie& record) {
    book_player.reset(new (std::nothrow) c_boek_engine(record, output));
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
    current.reset();
    tags.clear();
    game_result = result_none;
    half_moves_before_start = 0;
    restart_players(&current);
}

// A set-up position is never in the book.
void c_interactie::load_position(const c_basis_stelling& state, int half_moves_before) {
    stop_computer_if_playing();
    current.set_position(state);
    tags.clear();
    game_result = result_none;
    half_moves_before_start = half_moves_before;
    restart_players(nullptr);
}

void c_interactie::load_game(const c_notatie& record, int result_code, const c_game_tags& read_tags) {
    stop_computer_if_playing();
    current.load_record(record);
    tags = read_tags;
    game_result = result_code;
    half_moves_before_start = 0;
    restart_players(&record);
}

e_position_refusal c_interactie::set_position(const std::string& fen, const std::vector<std::string>& moves,
                                              std::string& error) {
    c_basis_stelling state = begin_stelling;
    int half_moves = 0;
    if (!fen.empty()) {
        const e_fen_refusal refusal = read_checked_fen(fen, state, half_moves, error);
        if (refusal == e_fen_refusal::bad_text) return e_position_refusal::bad_fen;
        if (refusal == e_fen_refusal::illegal_position) return e_position_refusal::illegal_position;
    }
    c_partij trial(state);
    std::vector<Move> played;
    for (const std::string& text : moves) {
        Move m;
        if (!find_coordinate_move(trial.legal_moves.moves, trial.legal_moves.count, text, m)) {
            error = text;
            return e_position_refusal::illegal_move;
        }
        // A game longer than the record goes on, as it will below.
        if (trial.record_full()) trial.make_room(0);
        trial.append_move(m);
        played.push_back(m);
    }
    // The start position keeps the book player; a set-up one is never in the book.
    if (fen.empty())
        new_game();
    else
        load_position(state, half_moves);
    for (const Move& m : played) play_move(m);
    return e_position_refusal::none;
}

bool c_interactie::recognise_move(ParseBuffer buffer, Move& m) const {
    return current.find_move(buffer, m) == e_move_lookup::found;
}

// The players follow the shortened record; a game this long is out of the book.
void c_interactie::make_room() {
    half_moves_before_start = current.make_room(half_moves_before_start);
    delete_book_player();
    if (search_player) renew_search_player();
}

bool c_interactie::play_move(Move m) {
    const bool drawn_before = drawn_by_rule(end);
    if (driven_by_gui && current.record_full()) make_room();
    switch (current.play_legal(m)) {
        case e_play_outcome::not_legal:
            return false;
        case e_play_outcome::record_full:
            // The record holds 500 half-moves; nothing changes.
            if (listener) listener->move_refused_record_full(m);
            return false;
        case e_play_outcome::played:
            break;
    }
    tell_move_made(m);
    game_result = result_none;
    refresh(drawn_before);
    return true;
}

bool c_interactie::take_back() {
    if (current.cursor == 0) return false;
    // Taking back at the console puts the computer aside; a front end says itself who plays.
    if (!driven_by_gui) stop_computer_if_playing();
    if (!current.undo()) return false;
    tell_move_taken_back();
    update();
    return true;
}

bool c_interactie::step_forward() {
    Move m;
    if (!current.redo(m)) return false;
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
