#include "driver/xboard/xboard_front_end.h"

#include <iostream>

#include "endgame/endgame.h"
#include "notation/print.h"

c_xboard_front_end::c_interrupt::c_interrupt(c_input_lines& input_lines, c_xboard_front_end& xboard_front_end)
    : c_input_interrupt(input_lines, xboard_front_end.out), front_end(xboard_front_end) {}

c_xboard_front_end::c_xboard_front_end(c_input_lines& input_lines, std::ostream& reply_stream)
    : input(input_lines),
      out(reply_stream),
      messages(reply_stream, protocol, *this),
      thinking(reply_stream, protocol),
      interrupt(input_lines, *this),
      ponder(interrupt),
      controller(output) {
    controller.set_listener(&messages);
    controller.set_driven_by_gui(true);
    // The thinking lines pass the ponder search's filter: a miss shows none.
    ponder.report.shown = &thinking;
    controller.set_search_report(&ponder.report);
    controller.set_search_stop(&interrupt);
    controller.computer_clock().delay.set_floor(gui_delay_floor_ms);
    controller.computer_clock().delay.set_assumed(gui_delay_assumed_ms);
}

void c_xboard_front_end::run() {
    e_next next = e_next::turn;
    while (next != e_next::stop) {
        if (next == e_next::turn) take_turns();
        // Lines already waiting are read first: they may change what to ponder on.
        if (ponder.due(controller, analysing) && !input.line_waiting() && ponder.search(controller)) {
            next = e_next::turn;
            continue;
        }
        next = read_line();
    }
}

void c_xboard_front_end::take_turns() {
    resume_analysis();
    for (;;) {
        const s_turn turn = controller.play_turn();
        if (turn.outcome == e_turn::analysed)
            ponder.expect_reply(controller, turn.move, turn.reply_known ? &turn.reply : nullptr);
        if (turn.outcome != e_turn::played) return;
    }
}

// The analysis goes on after every change to the game, also after one that ended it.
void c_xboard_front_end::resume_analysis() {
    if (!analysing) return;
    if (controller.has_search_player() && controller.side_kind(white) == e_player_kind::analyse &&
        controller.side_kind(black) == e_player_kind::analyse)
        return;
    controller.set_sides(e_player_kind::analyse, e_player_kind::analyse);
}

// The computer's move, before it is on the board.
void c_xboard_front_end::send_move(const Move& m, const Move* expected) {
    ponder.expect_reply(controller, m, expected);
    out << "move ";
    print_move(m) << std::endl;
}

// A move as the GUI reads it: castling in Chess960 as O-O or O-O-O.
std::ostream& c_xboard_front_end::print_move(const Move& m) {
    if (protocol.chess960 && m.is_castling()) return out << (m.to > m.from ? "O-O" : "O-O-O");
    return print_coordinate(out, m, move_form());
}

// The second protocol gets the form GUIs expect: no blank after the move, a
// small promotion letter; the first keeps its own.
e_coordinate_form c_xboard_front_end::move_form() const {
    return protocol.second_protocol() ? e_coordinate_form::plain : e_coordinate_form::protocol;
}

void c_xboard_front_end::report_error(const char* kind, const char* text) {
    out << "Error (" << kind << "): " << text << std::endl;
}

int run_xboard(const data_folders& data, const s_player_choice& choice) {
    load_data_files(data, s_output::silent_stream());
    {
        c_descriptor_source standard_input(0);
        // Longer lines are allowed after "protover 2".
        c_input_lines input(standard_input, max_protocol_line_length);
        c_xboard_front_end front_end(input, std::cout);
        front_end.game_controller().choose_player(choice);
        front_end.run();
    }
    free_endgame_tables();
    // A front end whose output was closed ends with a failure.
    return std::cout ? 0 : 1;
}
