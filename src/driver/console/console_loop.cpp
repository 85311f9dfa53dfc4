#include "driver/console/console_loop.h"

#include <iostream>

#include "board/decimal.h"
#include "book/boek_engine.h"
#include "driver/console/console_help.h"
#include "driver/console/unicode_board.h"
#include "notation/print.h"

namespace {

// Escape c resets the terminal; escape [11;1H puts the cursor on row 11, column 1.
constexpr char redraw_text[] = "\033c\033[11;1H";
constexpr i32 tenths_per_minute = 600;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

c_console_loop::c_console_loop(c_input_lines& input_lines)
    : input(input_lines), messages(output, *this), console_thinking(std::cout), controller(output) {
    output.stream = &std::cout;
    controller.set_listener(&messages);
    controller.set_search_report(&console_thinking);
}

void c_console_loop::listen_to_person(c_console_interrupt& person_interrupt) {
    person = &person_interrupt;
    controller.set_search_stop(person);
}

void c_console_loop::run() {
    while (running) {
        if (redisplay) show_and_play();
        show_first_prompt_hint();
        const char command = read_command(input, controller, output, line, typed_move);
        redisplay = carry_out(command);
    }
}

// A person at a terminal learns once how to get help and how to leave.
void c_console_loop::show_first_prompt_hint() {
    if (hint_shown || !terminal_input || !output.console()) return;
    std::cout << '\n' << first_prompt_hint;
    hint_shown = true;
}

// Shows the game and lets the computer move, until it is someone else's turn.
void c_console_loop::show_and_play() {
    do {
        if (output.console()) show_game();
    } while (!(person && input.line_waiting()) && let_computer_move());
    if (output.console()) show_hint();
}

void c_console_loop::show_game() const {
    const c_partij& game = controller.game();
    const Color side = game.position.side;
    std::cout << std::endl;
    Move last;
    if (game.cursor > 0 && game.get_move(game.cursor - 1, last)) {
        std::cout << "  " << (game.cursor - 1) / 2 + 1 << ". ";
        if (side == white) std::cout << " ... ";
        print_long(std::cout, last) << std::endl;
    } else {
        std::cout << "  " << label_words[side] << std::endl;
    }
    show_board();
    std::cout << "(";
    if (game.position.en_passant < 64) print_square(std::cout, game.position.en_passant);
    std::cout << ") " << label_words[side] << std::endl;
}

// A pipe always gets the text picture.
void c_console_loop::show_board() const {
    if (unicode_board && terminal_output)
        print_unicode_board(std::cout, controller.game().position, colour);
    else
        print_board(std::cout, controller.game().position, display_flag);
}

// The move "v" would replay, shown before the prompt.
void c_console_loop::show_hint() const {
    const c_partij& game = controller.game();
    Move next;
    if (game.count == 0 || !game.get_move(game.cursor, next)) return;
    std::cout << "(";
    print_short(std::cout, next, notation_letters) << ")" << std::flush;
}

bool c_console_loop::let_computer_move() {
    const s_turn turn = controller.play_turn();
    if (turn.outcome != e_turn::played) return false;
    computer_played[turn.side] = true;
    return true;
}

void c_console_loop::c_news::turn_begins() {
    if (loop.person) loop.person->begin_turn();
    if (!loop.thinking_shown && loop.output.console() && !loop.controller.record_full()) quiet.emplace(std::cout);
}

// Ctrl-C in the turn leaves the game as it was, with no reply.
bool c_console_loop::c_news::turn_answered() {
    quiet.reset();
    return !(loop.person && loop.person->end_turn());
}

bool c_console_loop::carry_out(char command) {
    switch (command) {
        case '!':
            return player_command();
        case ':':
            return file_command();
        case 't':
            return controller.take_back();
        case 'T':
            return take_back_times(2);
        case 'b':
            return take_back_all();
        case 'v':
            return controller.step_forward();
        case 'e':
            return step_forward_all();
        case 'i':
            display_flag = !display_flag;
            return true;
        case 'r':
            return redraw();
        case board_style_command:
            unicode_board = !unicode_board;
            return true;
        case help_command:
            if (!output.console()) return false;
            if (*text_after_word(line))
                print_command_details(std::cout, text_after_word(line));
            else
                print_console_help(std::cout);
            return false;
        case hint_command:
            give_hint();
            return false;
        case review_command:
            review_game_in_memory(text_after_word(line));
            return false;
        case chess960_command:
            return start_chess960(text_after_word(line));
        case 'z':
            return controller.play_move(typed_move);
        default:
            unknown_command("? cmd");
            return false;
    }
}

bool c_console_loop::player_command() {
    switch (line[1]) {
        case '.':
            controller.stop_computer();
            return false;
        case 'a':
            return set_players(e_player_kind::analyse, e_player_kind::analyse);
        case 'c':
            return set_players(e_player_kind::computer, e_player_kind::computer);
        case 'p':
            return set_players(e_player_kind::human, e_player_kind::computer);
        case 's':
            return set_players(e_player_kind::computer, e_player_kind::human);
        case thinking_command:
            thinking_shown = !thinking_shown;
            if (output.console()) std::cout << (thinking_shown ? "thinking on" : "thinking off") << std::endl;
            return false;
        default:
            break;
    }
    if (is_digit(line[1])) {
        set_clock_minutes();
    } else {
        unknown_command("? cmd");
    }
    return false;
}

bool c_console_loop::set_players(e_player_kind to_move, e_player_kind other) {
    controller.set_sides(to_move, other);
    return true;
}

// "!n": n minutes for the whole game; 0 changes nothing.
void c_console_loop::set_clock_minutes() {
    long long minutes = 0;
    const char* digits = line + 1;
    read_digits(digits, minutes, max_clock);
    if (minutes == 0) return;
    s_clock& clock = controller.computer_clock();
    clock.base = bounded_clock(minutes * tenths_per_minute);
    clock.restart();
    if (!output.console()) return;
    std::cout << label_words[word_left] << ' ';
    print_clock(std::cout, static_cast<u32>(clock.remaining)) << std::endl;
}

void c_console_loop::start_of_game() { computer_played[white] = computer_played[black] = false; }

bool c_console_loop::take_back_times(int times) {
    if (!controller.take_back()) return false;
    for (int i = 1; i < times; ++i) controller.take_back();
    return true;
}

bool c_console_loop::take_back_all() {
    if (!controller.take_back()) return false;
    while (controller.take_back()) {
    }
    return true;
}

bool c_console_loop::step_forward_all() {
    if (!controller.step_forward()) return false;
    while (controller.step_forward()) {
    }
    return true;
}

bool c_console_loop::redraw() const {
    if (!output.console()) return false;
    std::cout << redraw_text << std::flush;
    return true;
}

void c_console_loop::unknown_command(const char* message) const { std::cout << message << std::endl; }
