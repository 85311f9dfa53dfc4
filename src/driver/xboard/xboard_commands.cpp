// The xboard front end's lines: each word carried out on the controller or
// the front end's settings, moves played, and the rule for lines that
// arrive while the computer searches.
#include "board/fen.h"
#include "driver/xboard/xboard_clock.h"
#include "driver/xboard/xboard_front_end.h"
#include "driver/xboard/xboard_numbers.h"
#include "driver/xboard/xboard_options.h"

c_xboard_front_end::e_next c_xboard_front_end::read_line() {
    // A session whose replies can no longer be written ends, as at the end of its input.
    if (!out || !input.next_line(line)) return e_next::stop;
    if (input.last_line_too_long()) {
        report_error("unknown command", line);
        return e_next::read_on;
    }
    trim_blanks(line);
    return carry_out(line);
}

c_xboard_front_end::e_next c_xboard_front_end::carry_out(const char* text) {
    const s_xboard_word* entry = find_xboard_word(text, protocol.protocol_version);
    if (!entry) return move_line(text, text, false);
    if (entry->action == e_xboard_action::usermove) return move_line(text, xboard_argument(text, *entry), true);
    if (!is_setting(entry->action)) return carry_out_game_word(*entry, text);
    answer_setting(*entry, text);
    return e_next::read_on;
}

void c_xboard_front_end::answer_setting(const s_xboard_word& entry, const char* text) {
    if (!carry_out_setting(entry, xboard_argument(text, entry))) report_error(entry.error_kind, text);
}

bool c_xboard_front_end::carry_out_setting(const s_xboard_word& entry, const char* argument) {
    switch (entry.action) {
        case e_xboard_action::level:
            return set_xboard_level(controller.computer_clock(), controller.search_limits(), argument);
        case e_xboard_action::move_time:
            return set_xboard_move_time(controller.search_limits(), argument);
        case e_xboard_action::depth:
            return set_xboard_depth(controller.search_limits(), controller.player_choice(), argument);
        case e_xboard_action::time:
            return set_xboard_remaining_time(controller.computer_clock(), argument);
        case e_xboard_action::protover:
            return start_second_protocol(argument);
        case e_xboard_action::option:
            return set_xboard_option(out, controller, argument);
        case e_xboard_action::variant:
            return set_variant(argument);
        case e_xboard_action::memory:
        case e_xboard_action::cores:
            return set_xboard_word_option(out, controller, entry.word, argument);
        case e_xboard_action::ping:
            // Answered once every command before it is done.
            out << "pong " << argument << std::endl;
            break;
        case e_xboard_action::post:
        case e_xboard_action::nopost:
            protocol.post = entry.action == e_xboard_action::post;
            break;
        case e_xboard_action::ponder_on:
        case e_xboard_action::ponder_off:
            ponder.enabled = entry.action == e_xboard_action::ponder_on;
            break;
        case e_xboard_action::hint:
            answer_hint();
            break;
        default:
            break;
    }
    return true;
}

c_xboard_front_end::e_next c_xboard_front_end::carry_out_game_word(const s_xboard_word& entry, const char* text) {
    switch (entry.action) {
        case e_xboard_action::new_game:
            protocol.chess960 = false;
            // Nothing learnt in the last game carries over: a level's seed then
            // replays its game. The time control stays.
            controller.new_gui_game();
            return e_next::turn;
        case e_xboard_action::new_game_as_black:
            return new_game_as_black();
        case e_xboard_action::quit:
            return e_next::stop;
        case e_xboard_action::computer_plays_other:
            controller.set_sides(e_player_kind::human, e_player_kind::computer);
            return e_next::turn;
        case e_xboard_action::computer_plays_side_to_move:
            controller.set_sides(e_player_kind::computer, e_player_kind::human);
            return e_next::turn;
        case e_xboard_action::computer_stops:
            controller.stop_computer();
            return e_next::read_on;
        case e_xboard_action::undo:
            return controller.take_back() ? e_next::turn : e_next::read_on;
        case e_xboard_action::remove:
            if (!controller.take_back()) return e_next::read_on;
            controller.take_back();
            return e_next::turn;
        case e_xboard_action::setboard:
            return set_board(text, xboard_argument(text, entry));
        case e_xboard_action::analyze:
            set_analysis(true);
            return analyse_again();
        case e_xboard_action::exit_analysis:
            if (!analysing) return e_next::read_on;
            set_analysis(false);
            controller.stop_computer();
            return e_next::read_on;
        default:
            return e_next::read_on;
    }
}

// A move alone on its line, or after "usermove" (in coordinates, an
// underpromotion with its small letter). A "usermove" refused is said so, for
// the GUI to take it back; an analysis goes on with the position as it was.
c_xboard_front_end::e_next c_xboard_front_end::move_line(const char* text, const char* move, bool usermove) {
    const c_keuze_lijst& legal = controller.game().legal_moves;
    Move typed;
    if ((usermove && find_coordinate_move(legal.moves, legal.count, move, typed)) ||
        recognise_move_text(controller, move, typed))
        return controller.play_move(typed) ? e_next::turn : e_next::read_on;
    if (usermove)
        out << "Illegal move: " << move << std::endl;
    else
        report_error("unknown command", text);
    return analysing ? analyse_again() : e_next::read_on;
}

c_xboard_front_end::e_next c_xboard_front_end::analyse_again() {
    controller.set_sides(e_player_kind::analyse, e_player_kind::analyse);
    return e_next::turn;
}

// The second protocol's "new": the engine plays black, or goes on analysing.
c_xboard_front_end::e_next c_xboard_front_end::new_game_as_black() {
    // A game is normal chess unless a "variant" follows.
    protocol.chess960 = false;
    controller.new_gui_game();
    if (analysing) return analyse_again();
    // White is to move in the new game.
    controller.set_sides(e_player_kind::human, e_player_kind::computer);
    return e_next::read_on;
}

// A position that could not arise in a game leaves the game as it was.
c_xboard_front_end::e_next c_xboard_front_end::set_board(const char* text, const char* fen) {
    c_basis_stelling state;
    std::string error;
    int half_moves = 0;
    if (read_checked_fen(fen, state, half_moves, error) != e_fen_refusal::none) {
        out << "tellusererror Illegal position" << std::endl;
        report_error("illegal position", text);
        return e_next::read_on;
    }
    controller.load_position(state, half_moves);
    return analysing ? analyse_again() : e_next::read_on;
}

// "variant fischerandom" (Chess960) or "variant normal"; no other is played.
bool c_xboard_front_end::set_variant(const char* name) {
    const std::string variant = name;
    if (variant != "fischerandom" && variant != "normal") return false;
    protocol.chess960 = variant == "fischerandom";
    return true;
}

// Analysis searches without end and without the book until "exit".
void c_xboard_front_end::set_analysis(bool on) {
    analysing = on;
    controller.search_limits().infinite = on;
    controller.set_use_book(!on);
}

// "protover N": from 2 on, the features and the second protocol's words.
bool c_xboard_front_end::start_second_protocol(const char* numbers) {
    c_xboard_numbers reader(numbers);
    long long version = 0;
    if (!reader.read(version) || version < 2) return false;
    protocol.protocol_version = 2;
    input.allow_lines_of(max_protocol_line_length);
    send_xboard_features(out, controller.player_choice(), controller.book_choice());
    return true;
}

// The reply the computer expects to its move, in the form of its own moves; nothing when none is known.
void c_xboard_front_end::answer_hint() {
    Move reply;
    if (!ponder.expected_now(controller, reply)) return;
    out << "Hint: ";
    print_move(reply) << std::endl;
}

// During an analysis or on the opponent's time the settings are carried out
// at once, and every other line ends the search (but the move a search on
// the opponent's time expects).
e_line_during_search c_xboard_front_end::line_during_search(const char* text) {
    const s_xboard_word* entry = find_xboard_word(text, protocol.protocol_version);
    if (ponder.searching()) return line_during_ponder(text, entry);
    if (!analysing) return entry ? entry->during_search : e_line_during_search::wait;
    if (!entry || !answered_during_analysis(entry->action)) return e_line_during_search::abandon;
    answer_setting(*entry, text);
    return e_line_during_search::answered;
}

// On the opponent's time the move expected is a hit; "time" and "otim",
// which come just before it, are carried out at once as during an analysis,
// and "?" asks nothing of a computer that is not to move. Any other move,
// "easy" and every word that changes the game drop the search.
e_line_during_search c_xboard_front_end::line_during_ponder(const char* text, const s_xboard_word* entry) {
    if (!entry || entry->action == e_xboard_action::usermove) {
        const char* move = entry ? xboard_argument(text, *entry) : text;
        return ponder.take_hit(controller, move) ? e_line_during_search::ponder_hit : e_line_during_search::abandon;
    }
    if (!answered_during_analysis(entry->action)) return e_line_during_search::abandon;
    answer_setting(*entry, text);
    return e_line_during_search::answered;
}
