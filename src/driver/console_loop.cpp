#include "driver/console_loop.h"

#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "board/decimal.h"
#include "book/boek_engine.h"
#include "driver/console_help.h"
#include "driver/platform.h"
#include "driver/quiet_stream.h"
#include "driver/unicode_board.h"
#include "files/game_file.h"
#include "files/position_file.h"
#include "notation/print.h"

namespace {

// Escape c resets the terminal; escape [11;1H puts the cursor on row 11, column 1.
constexpr char redraw_text[] = "\033c\033[11;1H";
constexpr i32 tenths_per_minute = 600;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr char default_game_file[] = "par";
constexpr char default_pgn_file[] = "par.pgn";
constexpr char default_position_file[] = "pos";
constexpr char search_word[] = "search";

// Blanks after the command are skipped and a missing name means the default,
// for reading as for writing, so that ":W par" and ":L par" name the same file.
const char* file_name_or_default(const char* typed, const char* default_name) {
    while (*typed == ' ' || *typed == '\t') ++typed;
    return *typed ? typed : default_name;
}

// A game number ends the name after a blank ("games.pgn 3"): it is taken off
// and returned; 0 when there is none, for the last game.
int take_game_number(std::string& name) {
    constexpr std::size_t most_digits = 8;
    const std::size_t blank = name.find_last_of(" \t");
    long long number = 0;
    if (blank == std::string::npos || name[blank + 1] == '0' ||
        !read_decimal(name.substr(blank + 1), most_digits, number))
        return 0;
    const std::size_t name_end = name.find_last_not_of(" \t", blank);
    if (name_end == std::string::npos) return 0;
    name.erase(name_end + 1);
    return static_cast<int>(number);
}

}  // namespace

c_console_loop::c_console_loop(bool xboard_mode, c_input_lines& input_lines)
    : input(input_lines),
      session(output, clock),
      interrupt(input_lines, controller, session),
      messages(output),
      console_thinking(std::cout),
      xboard_thinking(output),
      controller(output, clock) {
    session.input = &input_lines;
    output.stream = &std::cout;
    output.xboard_mode = xboard_mode;
    controller.set_listener(&messages);
    controller.set_driven_by_gui(xboard_mode);
    // xboard's thinking lines pass the ponder search's filter: a miss shows none.
    session.ponder.report.shown = &xboard_thinking;
    controller.set_search_report(xboard_mode ? static_cast<c_search_report*>(&session.ponder.report)
                                             : &console_thinking);
    if (xboard_mode) {
        controller.set_search_stop(&interrupt);
        clock.delay.set_floor(gui_delay_floor_ms);
        clock.delay.set_assumed(gui_delay_assumed_ms);
    }
}

void c_console_loop::listen_to_person(c_console_interrupt& person_interrupt) {
    person = &person_interrupt;
    controller.set_search_stop(person);
}

void c_console_loop::run() {
    while (running) {
        if (redisplay) {
            resume_analysis();
            show_and_play();
        }
        show_first_prompt_hint();
        // Lines already waiting are read first: they may change what to ponder on.
        if (session.ponder.due(controller, session.analysing) && !line_waiting() && ponder()) {
            redisplay = true;
            continue;
        }
        const char command = read_command(input, controller, session, line, typed_move);
        redisplay = carry_out(command);
    }
}

// A person at a terminal learns once how to get help and how to leave.
void c_console_loop::show_first_prompt_hint() {
    if (hint_shown || !terminal_input || !output.console()) return;
    std::cout << '\n' << first_prompt_hint;
    hint_shown = true;
}

// xboard's analysis goes on after every change to the game, also after one
// that ended it.
void c_console_loop::resume_analysis() {
    if (!session.analysing) return;
    if (controller.has_search_player() && controller.side_kind(white) == kind_analyse &&
        controller.side_kind(black) == kind_analyse)
        return;
    controller.set_sides(kind_analyse, kind_analyse);
}

// Shows the game and lets the computer move, until it is someone else's turn.
void c_console_loop::show_and_play() {
    do {
        if (output.console()) show_game();
    } while (!line_typed_ahead() && let_computer_move());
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

// Plays the computer's first reply when it plays the side to move and has one.
bool c_console_loop::let_computer_move() {
    if (controller.claim_draw()) return false;
    const e_status status = ask_computer();
    if (playable(status) && reply_count > 0) session.ponder.expect_reply(controller, replies[0]);
    return play_computer_reply(status);
}

// On the opponent's time: true when the opponent played the move expected
// and the ponder search's move was played; after a miss the line that ended
// it is read as usual.
bool c_console_loop::ponder() {
    reply_count = reply_capacity;
    const e_status status = session.ponder.search(controller, replies, reply_count);
    if (!session.ponder.hit()) return false;
    if (controller.claim_draw()) return true;
    play_computer_reply(status);
    return true;
}

bool c_console_loop::play_computer_reply(e_status status) {
    if (controller.side_kind(controller.side_to_move()) != kind_computer) return false;
    if (!playable(status) || reply_count == 0) return false;
    if (output.protocol() && !controller.record_full()) {
        // The second protocol gets the form GUIs expect: no blank after the
        // move, a small promotion letter; the first keeps its own.
        const auto form = output.protocol_version >= 2 ? e_coordinate_form::plain : e_coordinate_form::protocol;
        std::cout << "move ";
        print_coordinate(std::cout, replies[0], form) << std::endl;
    }
    const Color side = controller.side_to_move();
    if (!controller.play_computer_move(replies[0])) return false;
    computer_played[side] = true;
    return true;
}

bool c_console_loop::line_waiting() {
    input.read_ready();
    return input.first() < input.end() || input.ended();
}

// The person's line waits for no further computer move.
bool c_console_loop::line_typed_ahead() {
    if (!person) return false;
    input.read_ready();
    return input.first() < input.end() || input.ended();
}

// Ctrl-C in the turn leaves the game as it was, with no reply. With the
// thinking output off, the book's and the search's lines are not shown (a
// full record's message still is).
e_status c_console_loop::ask_computer() {
    reply_count = reply_capacity;
    if (person) person->begin_turn();
    std::optional<c_quiet_stream> quiet;
    if (!thinking_shown && output.console() && !controller.record_full()) quiet.emplace(std::cout);
    const s_computer_answer answer = controller.think(replies, reply_count);
    quiet.reset();
    if (person && person->end_turn()) reply_count = 0;
    return answer.status;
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
            if (output.console()) print_console_help(std::cout);
            return false;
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
            return set_players(kind_analyse, kind_analyse);
        case 'c':
            return set_players(kind_computer, kind_computer);
        case 'p':
            return set_players(kind_human, kind_computer);
        case 's':
            return set_players(kind_computer, kind_human);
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

bool c_console_loop::set_players(i32 to_move, i32 other) {
    controller.set_sides(to_move, other);
    return true;
}

// "!n": n minutes for the whole game; 0 changes nothing.
void c_console_loop::set_clock_minutes() {
    long long minutes = 0;
    const char* digits = line + 1;
    read_digits(digits, minutes, max_clock);
    if (minutes == 0) return;
    clock.base = bounded_clock(minutes * tenths_per_minute);
    clock.restart();
    if (!output.console()) return;
    std::cout << label_words[word_left] << ' ';
    print_clock(std::cout, static_cast<u32>(clock.remaining)) << std::endl;
}

// The file name is the rest of the line after the two command characters.
bool c_console_loop::file_command() {
    const char* name = line + 2;
    switch (line[1]) {
        case 'L':
            return read_game(file_name_or_default(name, default_game_file));
        case 'W':
            write_game(file_name_or_default(name, default_game_file));
            return false;
        case 'P':
            write_pgn(file_name_or_default(name, default_pgn_file));
            return false;
        case 'l':
            return read_position(file_name_or_default(name, default_position_file));
        case 'w':
            write_position(file_name_or_default(name, default_position_file));
            return false;
        case 'n':
            controller.new_game();
            start_of_game();
            return true;
        case 'x':
            running = false;
            return false;
        case 's':
            choose_search(name);
            return false;
        case 'e':
            choose_level(name);
            return false;
        case 'm':
            choose_lines(name);
            return false;
        default:
            unknown_command(":? cmd");
            return false;
    }
}

// ":s NAME" chooses the search player, ":s" alone names the one playing.
void c_console_loop::choose_search(const char* name) {
    while (*name == ' ') ++name;
    s_player_choice choice = controller.player_choice();
    if (*name != 0 && !read_search_kind(name, choice.search)) {
        if (output.console()) std::cout << "? search: classic or strong" << std::endl;
        return;
    }
    controller.choose_player(choice);
    if (!output.console()) return;
    // A level is played by the strong player whichever search is chosen.
    const e_search_kind playing = choice.level.limited ? e_search_kind::strong : choice.search;
    std::cout << search_word << ' ' << search_kind_name(playing) << std::endl;
    if (choice.level.limited) say_level(choice.level);
}

// ":L FILE N" reads the file's N-th game; without N, its last.
bool c_console_loop::read_game(const char* typed) {
    std::unique_ptr<c_notatie> record(new (std::nothrow) c_notatie);
    if (!record) {
        if (output.console()) std::cout << "!new c_notatie" << std::endl;
        return false;
    }
    std::string name = typed;
    c_game_tags tags;
    s_game_choice choice;
    choice.number = take_game_number(name);
    choice.tags = &tags;
    int result_code = result_none;
    if (read_game_file(*record, result_code, name.c_str(), true, nullptr, output.console_or_silent(), choice) != 0)
        return false;
    if (output.console()) std::cout << label_words[word_game] << " < " << name << std::endl;
    controller.load_game(*record, result_code, tags);
    start_of_game();
    return true;
}

void c_console_loop::write_game(const char* name) const {
    if (write_game_file(controller.game(), controller.result(), name, output.console_or_silent()) != 0) return;
    if (output.console()) std::cout << label_words[word_game] << " > " << name << std::endl;
}

// The PGN tags name the program for a colour it played in this game, and the user otherwise.
void c_console_loop::write_pgn(const char* name) const {
    constexpr const char* program_name = "pawnstorm";
    constexpr const char* user_name = "user";
    const std::string date = today_as_pgn_date();
    s_pgn_tags tags;
    tags.white = computer_played[white] ? program_name : user_name;
    tags.black = computer_played[black] ? program_name : user_name;
    tags.date = date.c_str();
    tags.read = &controller.game_tags();
    if (write_pgn_file(controller.game(), controller.result(), tags, name, output.console_or_silent()) != 0) return;
    if (output.console()) std::cout << label_words[word_game] << " > " << name << std::endl;
}

void c_console_loop::start_of_game() { computer_played[white] = computer_played[black] = false; }

bool c_console_loop::read_position(const char* name) {
    int half_moves = 0;
    if (read_position_file(setup, half_moves, name, output.console_or_silent()) != 0) return false;
    checking = setup;
    if (checking.check_sanity() != 0) {
        if (output.console()) std::cout << label_words[word_illegal] << std::endl;
        return false;
    }
    if (output.console()) {
        std::cout << label_words[word_position] << " < " << name << std::endl;
        print_placements(std::cout, checking);
    }
    controller.load_position(checking, half_moves);
    start_of_game();
    return true;
}

void c_console_loop::write_position(const char* name) const {
    if (write_position_file(controller.game().position, name, output.console_or_silent()) != 0) return;
    if (output.console()) std::cout << label_words[word_position] << " > " << name << std::endl;
}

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

void c_console_loop::unknown_command(const char* message) const {
    if (output.protocol())
        std::cout << "Error (unknown command): " << line << std::endl;
    else
        std::cout << message << std::endl;
}
