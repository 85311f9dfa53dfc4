// c_interactie: the game controller. It owns the game, who plays each colour,
// the legal moves of the current position, the result and the two computer
// players, and keeps them in step after every change to the game. It writes
// only through the front end's output and plays on the front end's clock.
#pragma once

#include "control/draw_rules.h"
#include "control/player_choice.h"
#include "game/clock.h"
#include "game/game_record.h"
#include "game/game_tags.h"
#include "game/output.h"
#include "game/player.h"
#include "notation/parse.h"
#include "search/search_report.h"
#include "search/search_stop.h"

constexpr i32 kind_human = 0;
constexpr i32 kind_analyse = 1;  // the computer is asked and shows its answer, but does not move
constexpr i32 kind_computer = 2;

// Why the game is over; none while it goes on.
enum class e_game_end : u8 { none, checkmate, stalemate, repetition, fifty_moves, insufficient_material, record_full };

class c_interactie {
public:
    s_output& output;
    s_clock& clock;
    c_search_stop* search_stop = nullptr;      // the front end's watch on its input while the computer searches
    c_search_report* search_report = nullptr;  // the front end's listener to what the search does
    i32 player_kind[2] = {kind_human, kind_human};
    c_partij game;  // with the legal moves of its position
    i32 result = result_none;
    e_game_end end = e_game_end::none;  // of the position on the board
    int start_half_moves = 0;           // without capture or pawn move before the start position
    bool use_book = true;               // false: the search player alone answers
    // A protocol's game goes on past a full record, which then starts again
    // from a later position; at the console a full record refuses the move.
    bool endless_record = false;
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
    // The search player renew_search_player makes from now on; one that is
    // playing is made anew.
    void choose_player(const s_player_choice& choice);
    const s_player_choice& player_choice() const { return chosen_player; }
    void new_game();
    void load_position(const c_basis_stelling& state, int half_moves_before = 0);
    // The tags read with the game go with it until the next game or position.
    void load_game(const c_notatie& record, int result_code, const c_game_tags& read_tags = {});
    const c_game_tags& game_tags() const { return tags; }

    // True when the text names exactly one legal move, which is then in m.
    bool recognise_move(ParseBuffer buffer, Move& m) const;
    // Asks the book player, then the search player, for the side to move.
    // count: capacity in, number of replies out. Returns the player's status.
    i32 ask_move(Move* replies, u8& count);
    bool play_move(Move m);
    bool take_back();
    bool step_forward();
    // At the computer's turn in a game that a draw rule (or the full record)
    // has ended: the result is claimed again and the computer stops. False
    // when the game goes on.
    bool claim_draw();

    Color side_to_move() const { return game.position.side; }
    // No further move can be recorded.
    bool record_full() const { return game.record_full() && !endless_record; }

private:
    s_player_choice chosen_player;
    c_game_tags tags;

    // update, where a game that was drawn before the move played on it
    // does not report the draw again.
    void refresh(bool drawn_before);
    e_game_end find_end() const;
    bool drawn_by_rule() const;
    void report_result(int new_result) const;
    void renew_book_player(const c_notatie& record);
    void delete_book_player();
    void stop_computer_if_playing();
    void restart_players(const c_notatie* book_record);
    void report_record_full_stop() const;
    void report_full_record(const Move& m) const;
    void make_room();
    void tell_move_made(const Move& m);
    void tell_move_taken_back();
};
