// c_interactie: the game controller. It owns the game, who plays each colour,
// the legal moves of the current position, the result and the two computer
// players, and keeps them in step after every change to the game. It writes
// nothing: the end of a game and its refusals go to the front end's listener
// as values, and it plays on the front end's clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/fen.h"
#include "book/polyglot_choice.h"
#include "control/draw_rules.h"
#include "control/player_choice.h"
#include "game/clock.h"
#include "game/game_record.h"
#include "game/game_tags.h"
#include "game/output.h"
#include "game/player.h"
#include "game/search_limits.h"
#include "notation/parse.h"
#include "search/search_report.h"
#include "search/search_stop.h"

// Who plays a side.
enum class e_player_kind : u8 {
    human,
    analyse,  // the computer is asked and shows its answer, but does not move
    computer,
};

// Why the game is over; none while it goes on.
enum class e_game_end : u8 { none, checkmate, stalemate, repetition, fifty_moves, insufficient_material };

// Over although moves are legal: a draw by rule.
constexpr bool drawn_by_rule(e_game_end end) {
    return end != e_game_end::none && end != e_game_end::checkmate && end != e_game_end::stalemate;
}

// What the controller tells its front end, as values; the front end words them.
class c_game_listener {
public:
    virtual ~c_game_listener() = default;
    // The game has a new result (or a draw is claimed again), for this reason.
    virtual void game_over(int /*result*/, e_game_end /*reason*/) {}
    // A player answered for a side the computer plays or analyses.
    virtual void computer_answered(e_status /*status*/, u8 /*count*/) {}
    // The record is full: the move is refused and nothing changes.
    virtual void move_refused_record_full(const Move& /*m*/) {}
    // The record is full: the computer stops playing, as after a mate.
    virtual void computer_stopped_record_full() {}
    // The computer's turn: its players are about to be asked.
    virtual void turn_begins() {}
    // They have answered; false calls the turn off, and nothing is played.
    virtual bool turn_answered() { return true; }
    // The computer plays m for the side to move, with the reply its search
    // expects to it (null: none known); said before m is on the board.
    virtual void computer_moves(const Move& /*m*/, const Move* /*expected*/) {}
    // The Polyglot book chosen cannot be read any more: our own book answers
    // until it can. Said once, not at every move.
    virtual void book_lost(const std::string& /*file*/, e_book_fault /*fault*/) {}
};

// Why set_position refused a position.
enum class e_position_refusal : u8 { none, bad_fen, illegal_position, illegal_move };

// What came of the computer's turn.
enum class e_turn : u8 {
    person,        // a person is to move: nobody was asked
    draw_claimed,  // a draw by rule had ended the game: it is claimed again and the computer stops
    no_move,       // the players offered no move, or the front end called the turn off
    analysed,      // the computer analyses the side: its move is shown, not played
    played,        // the computer's move is on the board
};

struct s_turn {
    e_turn outcome = e_turn::person;
    e_status status = status_no_answer;  // the players' answer (player.h)
    Color side = white;                  // the side whose turn it was
    Move move;                           // played or analysed; only then
    bool reply_known = false;            // the search expects this reply to move:
    Move reply;
};

// A search to a GUI's limits and its answer.
struct s_search_answer {
    e_status status = status_no_answer;
    bool move_known = false;  // playable, with this move:
    Move move;
    bool reply_known = false;  // the search expects this reply to it:
    Move reply;
};

class c_interactie {
public:
    explicit c_interactie(s_output& front_end_output);
    ~c_interactie();
    c_interactie(const c_interactie&) = delete;
    c_interactie& operator=(const c_interactie&) = delete;

    // The front end's listeners and watch; null: nobody hears, nothing stops the search.
    void set_listener(c_game_listener* game_listener) { listener = game_listener; }
    void set_search_report(c_search_report* report) { search_report = report; }
    void set_search_stop(c_search_stop* stop) { search_stop = stop; }
    // A GUI's game goes on past a full record, which then starts again from a
    // later position, and a GUI says itself who plays after a take-back; at
    // the console a full record refuses the move and a take-back puts the
    // computer aside.
    void set_driven_by_gui(bool gui) { driven_by_gui = gui; }
    // false: the search player alone answers.
    void set_use_book(bool use) { use_book = use; }
    // The Polyglot book that answers before our own from now on; an empty
    // file name leaves our own alone. A file that cannot serve is not used
    // (our own book answers) and its fault is the answer.
    e_book_fault choose_book(const s_book_choice& choice);
    const s_book_choice& book_choice() const { return chosen_book; }
    // A GUI's analysis mode: its searches want the search's own judgement, not the book's.
    void set_analysis_mode(bool on) { analysis_mode = on; }
    // The computer's clock, which the controller credits after each of its
    // moves, and the limits of its searches (xboard's st, sd, analyze); the
    // front end sets both from its words.
    s_clock& computer_clock() { return clock; }
    s_player_limits& search_limits() { return limits; }

    // The game: its record, position, cursor and legal moves.
    const c_partij& game() const { return current; }
    int result() const { return game_result; }
    e_game_end game_end() const { return end; }
    Color side_to_move() const { return current.position.side; }
    e_player_kind side_kind(Color c) const { return player_kind[c]; }
    bool has_search_player() const { return search_player != nullptr; }
    // No further move can be recorded.
    bool record_full() const { return current.record_full() && !driven_by_gui; }

    // Who plays: the side to move and the other side, with a search player
    // for the moves on the board.
    void set_sides(e_player_kind to_move, e_player_kind other);
    // The search player stops and is kept aside for the next one; both sides become human.
    void stop_computer();
    // A GUI's new game: no depth limit, and the search player no longer
    // plays on what its earlier searches learned.
    void new_gui_game();
    // The searches' tables emptied as a new game empties them ("Clear
    // Hash"); the game, the sides and the limits stay.
    void forget_searches();
    // The search player renew_search_player makes from now on; one that is
    // playing is made anew, and the strong player's table is made now. False
    // when the system cannot give a table of the size chosen: the choice then
    // keeps the size the table has (player_choice() says it).
    bool choose_player(const s_player_choice& choice);
    const s_player_choice& player_choice() const { return chosen_player; }

    void new_game();
    void load_position(const c_basis_stelling& state, int half_moves_before = 0);
    // A new game from the start position (an empty FEN) or a position from a
    // FEN, then moves in coordinates, all checked before anything changes. On
    // refusal the game is as it was; error names the FEN's fault or the move.
    e_position_refusal set_position(const std::string& fen, const std::vector<std::string>& moves, std::string& error);
    // The tags read with the game go with it until the next game or position.
    void load_game(const c_notatie& record, int result_code, const c_game_tags& read_tags = {});
    const c_game_tags& game_tags() const { return tags; }

    // True when the text names exactly one legal move, which is then in m.
    bool recognise_move(ParseBuffer buffer, Move& m) const;
    // The computer's turn: a draw by rule is claimed, or the players are
    // asked for the side to move and the computer's move is played when it
    // plays that side. The listener hears each step.
    s_turn play_turn();
    // One search for the side to move to a GUI's limits, on its clock, with
    // its watch on the input and its listener; the search player is put
    // aside after it. A search that ended before the front end wanted its
    // answer holds it until the watch lets it go; a move made on the clock
    // is credited to it.
    s_search_answer search(const s_search_limits& wanted, const s_clock_report& time, c_search_stop& stop,
                           c_search_report* report);
    bool play_move(Move m);
    bool take_back();
    bool step_forward();
    // Thinks on the opponent's time about the reply expected to the
    // computer's move: the search player plays it on its own copy of the
    // game, searches the position after it and takes it back, and the game
    // is left as it was. The search runs on the opponent's time until the
    // front end's watch reports the hit. Once the front end plays the reply, the
    // next turn plays the answer found here. The reply is a legal move on
    // the board; status_no_answer when there is no search player.
    e_status ponder(const Move& reply);

private:
    // Tests read and set the players and the kinds through this accessor of theirs.
    friend class c_controller_probe;

    s_output& output;  // the book player's lines
    s_clock clock;
    s_player_limits limits;
    c_search_stop* search_stop = nullptr;      // the front end's watch on its input while the computer searches
    c_search_report* search_report = nullptr;  // the front end's listener to what the search does
    c_game_listener* listener = nullptr;
    e_player_kind player_kind[2] = {e_player_kind::human, e_player_kind::human};
    c_partij current;  // with the legal moves of its position
    int game_result = result_none;
    e_game_end end = e_game_end::none;  // of the position on the board
    int half_moves_before_start = 0;
    // Where the book last answered: a search two half-moves later is the
    // first out of the book. Kept over a new game, as a GUI sets up the same
    // game anew before each move.
    int book_move_cursor = -1;
    bool use_book = true;
    bool analysis_mode = false;
    bool driven_by_gui = false;
    std::unique_ptr<c_engine> search_player;
    // The search player while the computer plays no side: the next one is
    // made from it, with what its searches learned.
    std::unique_ptr<c_engine> idle_search_player;
    std::unique_ptr<c_engine> book_player;
    s_book_choice chosen_book;
    c_polyglot_book polyglot;
    bool book_loss_told = false;  // since the Polyglot book last answered
    s_player_choice chosen_player;
    c_game_tags tags;
    static constexpr int reply_capacity = 128;
    Move replies[reply_capacity];
    // The answer of the last search on the opponent's time, for the turn
    // after its reply; held while that reply is the last move on the board.
    struct s_pondered {
        bool held = false;
        int cursor = 0;  // of the game after the reply
        Move reply;
        e_status status = status_no_answer;
        Move move;
        bool next_known = false;
        Move next_reply;
    } pondered;

    // Refills the legal moves; at the end of the game reports the result and marks the last move.
    void update();
    // update, where a game that was drawn before the move played on it
    // does not report the draw again.
    void refresh(bool drawn_before);
    e_game_end find_end() const;
    void renew_book_player(const c_notatie& record);
    void delete_book_player();
    void stop_computer_if_playing();
    void put_search_player_aside();
    // A search player on the moves now on the board, when a side is not human.
    void renew_search_player();
    // taken: the choice as the player took it; a strong one is then made
    // even while both sides are human.
    void renew_search_player(s_player_choice* taken);
    void restart_players(const c_notatie* book_record);
    void make_room();
    void tell_move_made(const Move& m);
    void tell_move_taken_back();

    // The Polyglot book's move, else our own book's.
    e_status ask_books(Move* replies, u8& count);
    e_status ask_polyglot(Move* replies, u8& count, bool& answered);
    // Asks the books, then the search player, for the side to move.
    // count: capacity in, number of replies out. Returns the player's status.
    e_status ask_move(Move* replies, u8& count);
    // At the computer's turn in a game that a draw rule has ended: the
    // result is claimed again and the computer stops. False when the game
    // goes on or a person is to move.
    bool claim_draw();
    // The computer's answer at its turn, from the players or from the search
    // on the opponent's time that foresaw the last move; true when it
    // offers a move.
    bool answer_turn(s_turn& turn);
    // The computer's move played on its clock (the increment, a new session).
    bool play_computer_move(const Move& m);
    // The clock and limits of one search to a GUI's limits.
    void set_search_clock(const s_search_limits& wanted, const s_clock_report& time);
};
