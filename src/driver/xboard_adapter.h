// The xboard adapter: the protocol's words mapped onto the console's
// commands, the clock words and "post" dealt with here, and the protocol's
// error lines.
#pragma once

#include <iostream>

#include "control/interactie.h"
#include "driver/command_line.h"
#include "driver/input_interrupt.h"
#include "driver/xboard_ponder.h"

constexpr char no_command = 0;           // the line was dealt with here
constexpr char not_a_protocol_word = 1;  // the line is no word of the protocol (a move, perhaps)
constexpr char a_user_move = 2;          // "usermove": the line now holds the move alone

// The commands the adapter hands the console loop for analysis.
constexpr char analyse_command[] = "!a";
constexpr char stop_command[] = "!.";

// What the xboard front end keeps from one line to the next.
struct s_xboard_session {
    s_xboard_session(s_output& front_end_output, s_clock& front_end_clock)
        : output(front_end_output), clock(front_end_clock) {}
    s_output& output;                // the protocol's version and "post"
    s_clock& clock;                  // set by the clock words
    c_input_lines* input = nullptr;  // takes longer lines after "protover 2"
    bool analysing = false;          // from "analyze" to "exit"
    c_xboard_ponder ponder;          // thinking on the opponent's time
};

// The command character the protocol line stands for (its text replaced by
// the command's where it needs one), or one of the values above.
char xboard_line_command(c_interactie& controller, s_xboard_session& session, char (&line)[command_line_size]);

// "Error (KIND): LINE" on its own line.
void report_xboard_error(const char* kind, const char* line);

// What a protocol line does when it arrives while the computer searches.
// During an analysis or on the opponent's time the words that change nothing
// on the board are carried out at once, and every other line ends the search
// (but the move a search on the opponent's time expects).
e_line_during_search xboard_line_during_search(c_interactie& controller, s_xboard_session& session, const char* line);

// The search's watch on the input in xboard mode.
class c_xboard_interrupt final : public c_input_interrupt {
public:
    c_xboard_interrupt(c_input_lines& input_lines, c_interactie& game_controller, s_xboard_session& xboard_session)
        : c_input_interrupt(input_lines, std::cout), controller(game_controller), session(xboard_session) {}

protected:
    e_line_during_search during_search(const char* line) override {
        return xboard_line_during_search(controller, session, line);
    }

private:
    c_interactie& controller;
    s_xboard_session& session;
};
