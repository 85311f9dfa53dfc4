// c_interactie: the game controller. It owns the game, who plays each colour,
// the legal moves of the current position, the result and the two computer
// players, and keeps them in step after every change to the game. It writes
// only through the front end's output and plays on the front end's clock.
#pragma once

#include "board/keuze_lijst.h"
#include "game/clock.h"
#include "game/game_record.h"
#include "game/output.h"
#include "game/player.h"
#include "notation/parse.h"

constexpr i32 kind_human = 0;
constexpr i32 kind_analyse = 1;  // the computer is asked and shows its answer, but does not move
constexpr i32 kind_computer = 2;

class c_interactie {
public:
    s_output& output;
    s_clock& clock;
    i32 player_kind[2] = {kind_human, kind_human};
    c_partij game;
    i32 result = result_none;
    c_keuze_lijst legal_moves;
    c_engine* search_player = nullptr;
    c_engine* book_player = nullptr;

    c_interactie(s_output& front_end_output, s_clock& front_end_clock);
    ~c_interactie();
    c_interactie(const c_interactie&) = delete;
    c_interactie& operator=(const c_interactie&) = delete;

    // Refills the legal moves; at the end of the game reports the result and marks the last move.
    void update();
    // Removes the search player; both sides become human.
    void stop_computer();
    // A search player on the moves now on the board, when a side is not human.
    void renew_search_player();
    void new_game();
    void load_position(const c_basis_stelling& state);
    void load_game(const c_notatie& record, int result_code);

    // True when the text names exactly one legal move, which is then in m.
    bool recognise_move(ParseBuffer buffer, Move& m) const;
    // Asks the book player, then the search player, for the side to move.
    // count: capacity in, number of replies out. Returns the player's status.
    i32 ask_move(Move* replies, u8& count);
    bool play_move(Move m);
    bool take_back();
    bool step_forward();

    Color side_to_move() const { return game.position.side; }
    bool record_full() const { return game.cursor >= c_notatie::max_moves; }

private:
    void report_result(int new_result) const;
    void mark_last_move_no_reply();
    void renew_book_player(const c_notatie& record);
    void delete_book_player();
    void stop_computer_if_playing();
    void restart_players(const c_notatie* book_record);
    bool find_legal(Move& m) const;
    void report_full_record(const Move& m) const;
    void tell_move_made(const Move& m);
    void tell_move_taken_back();
};
