// The xboard front end, in both versions of the protocol: it reads the
// protocol's words and carries each out on the game controller, lets the
// computer move for the side it plays, analyses, and thinks on the
// opponent's time. It keeps the protocol's settings ("post", the version)
// and the computer's clock, which its clock words set; the controller below
// it writes nothing.
#pragma once

#include <ostream>

#include "control/interactie.h"
#include "driver/shared/command_line.h"
#include "driver/shared/data_files.h"
#include "driver/shared/input_interrupt.h"
#include "driver/shared/input_lines.h"
#include "driver/xboard/xboard_messages.h"
#include "driver/xboard/xboard_ponder.h"
#include "driver/xboard/xboard_settings.h"
#include "driver/xboard/xboard_thinking.h"
#include "driver/xboard/xboard_words.h"
#include "notation/print.h"

class c_xboard_front_end final {
public:
    // Lines come from input; replies go to out.
    c_xboard_front_end(c_input_lines& input_lines, std::ostream& out);
    c_xboard_front_end(const c_xboard_front_end&) = delete;
    c_xboard_front_end& operator=(const c_xboard_front_end&) = delete;

    // Until "quit", the end of the input, or replies that can no longer be written.
    void run();

    c_interactie& game_controller() { return controller; }
    s_clock& computer_clock() { return controller.computer_clock(); }
    const s_xboard_settings& settings() const { return protocol; }
    // The watch on the input while the computer searches.
    c_search_stop& input_watch() { return interrupt; }

private:
    // The watch on the input while the computer searches.
    class c_interrupt final : public c_input_interrupt {
    public:
        c_interrupt(c_input_lines& input_lines, c_xboard_front_end& xboard_front_end);

    protected:
        e_line_during_search during_search(const char* text) override { return front_end.line_during_search(text); }

    private:
        c_xboard_front_end& front_end;
    };

    // The controller's news in the protocol's words, the computer's move among them.
    class c_news final : public c_xboard_messages {
    public:
        c_news(std::ostream& replies, const s_xboard_settings& protocol_settings, c_xboard_front_end& xboard_front_end)
            : c_xboard_messages(replies, protocol_settings), front_end(xboard_front_end) {}
        void computer_moves(const Move& m, const Move* expected) override { front_end.send_move(m, expected); }

    private:
        c_xboard_front_end& front_end;
    };

    // What a line asks of the loop next.
    enum class e_next : u8 {
        read_on,  // nothing: the next line is read
        turn,     // the game or who plays it changed: the computer's turn comes first
        stop,     // the session ends
    };

    c_input_lines& input;
    std::ostream& out;
    s_xboard_settings protocol;
    s_output output;  // silent: the controller and the players write nothing
    c_news messages;  // the controller's news in the protocol's words
    c_xboard_thinking thinking;
    c_interrupt interrupt;
    c_xboard_ponder ponder;
    c_interactie controller;
    bool analysing = false;  // from "analyze" to "exit"
    char line[command_line_size] = {};

    // The computer's turn: analysis resumed, moves played for the side it plays.
    void take_turns();
    void resume_analysis();
    void send_move(const Move& m, const Move* expected);
    e_coordinate_form move_form() const;
    std::ostream& print_move(const Move& m);
    bool set_variant(const char* name);

    // Lines and words (xboard_commands.cpp).
    e_next read_line();
    e_next carry_out(const char* text);
    e_next carry_out_game_word(const s_xboard_word& entry, const char* text);
    // A word that changes nothing on the board; its error line when its argument cannot be read.
    void answer_setting(const s_xboard_word& entry, const char* text);
    bool carry_out_setting(const s_xboard_word& entry, const char* argument);
    e_next move_line(const char* text, const char* move, bool usermove);
    e_next analyse_again();
    e_next new_game_as_black();
    e_next set_board(const char* text, const char* fen);
    void set_analysis(bool on);
    bool start_second_protocol(const char* numbers);
    void answer_hint();
    // "Error (KIND): LINE" on its own line.
    void report_error(const char* kind, const char* text);
    e_line_during_search line_during_search(const char* text);
    e_line_during_search line_during_ponder(const char* text, const s_xboard_word* entry);
};

// Start-up: the book and the endgame tables
// (silently: the GUI would take our lines for replies), then the front end on
// standard input; returns the exit status, a failure when the replies could
// no longer be written.
int run_xboard(const data_folders& data, const s_player_choice& choice = {});
