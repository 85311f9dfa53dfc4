// The console loop: shows the game, lets the computer move for the sides it
// plays, and otherwise reads one command and carries it out.
#pragma once

#include <memory>
#include <optional>

#include "control/interactie.h"
#include "control/player_options.h"
#include "control/position_analysis.h"
#include "driver/console/command_reader.h"
#include "driver/console/console_interrupt.h"
#include "driver/console/console_messages.h"
#include "driver/console/console_thinking.h"
#include "driver/console/quiet_stream.h"
#include "driver/shared/data_files.h"
#include "driver/shared/input_lines.h"
#include "files/game_file.h"

class c_console_loop {
public:
    // The output and the clock belong to the front end; the controller and its players write and play through them.
    explicit c_console_loop(c_input_lines& input_lines);
    c_console_loop(const c_console_loop&) = delete;
    c_console_loop& operator=(const c_console_loop&) = delete;

    // Until ":x" (or "quit", or the end of input).
    void run();

    c_interactie& game_controller() { return controller; }
    s_clock& computer_clock() { return controller.computer_clock(); }
    // A person at a terminal: Ctrl-C ends the computer's search, and a line
    // typed while the computer plays is read before its next move.
    void listen_to_person(c_console_interrupt& person_interrupt);

    // A person types at a terminal (not a pipe or a GUI): the console then offers what a person needs.
    bool terminal_input = false;
    // The board is drawn with the chess symbols, when the output is a terminal (in colour when allowed).
    bool unicode_board = false;
    bool terminal_output = false;
    bool colour = false;

private:
    // The controller's news in words. At a terminal Ctrl-C calls the
    // computer's turn off; with the thinking output off, the book's and the
    // search's lines are not shown in it (a full record's message still is).
    class c_news final : public c_console_messages {
    public:
        c_news(const s_output& front_end_output, c_console_loop& console_loop)
            : c_console_messages(front_end_output), loop(console_loop) {}
        void turn_begins() override;
        bool turn_answered() override;

    private:
        c_console_loop& loop;
        std::optional<c_quiet_stream> quiet;
    };

    c_input_lines& input;
    s_output output;
    c_news messages;                      // the controller's news in words
    c_console_thinking console_thinking;  // the search's report at the console
    c_interactie controller;
    c_opzet_stelling setup;  // filled by the position-file reader
    c_stelling checking;     // a loaded position is tested here before use
    bool display_flag = false;
    bool running = true;
    bool redisplay = true;
    bool hint_shown = false;
    bool thinking_shown = true;  // the book's and the search's lines at the computer's turn
    c_console_interrupt* person = nullptr;
    char line[command_line_size] = {};
    Move typed_move;
    // The computer has played a move for the colour in this game (for the PGN tags).
    bool computer_played[2] = {false, false};
    // The strong player at full strength that hints and reviews, made when first asked.
    std::unique_ptr<c_position_analyst> analyst;

    void show_first_prompt_hint();
    void show_and_play();
    void show_game() const;
    void show_board() const;
    void show_hint() const;
    bool let_computer_move();

    // Each returns whether the game is to be shown again.
    bool carry_out(char command);
    bool player_command();
    bool file_command();
    bool set_players(e_player_kind to_move, e_player_kind other);
    void set_clock_minutes();
    void option_command(char letter, const char* typed);
    bool read_option_value(const s_option_row& row, const char* typed, s_option_value& asked) const;
    void say_option(const s_option_row& row, const s_player_options& options) const;
    c_position_analyst* full_strength_analyst();
    void give_hint();
    void review_game_in_memory(const char* file_name);
    bool read_game(const char* name);
    void write_game(const char* name) const;
    void write_pgn(const char* name) const;
    s_pgn_tags game_pgn_tags(const std::string& date) const;
    void start_of_game();
    bool read_position(const char* name);
    bool start_chess960(const char* typed);
    void write_position(const char* name) const;
    bool take_back_times(int times);
    bool take_back_all();
    bool step_forward_all();
    bool redraw() const;
    void unknown_command(const char* message) const;
};

// Start-up: endgame tables and opening book from
// the first of the data folders that holds them, the loop; returns the exit
// status. A person at a terminal edits the lines and may have the board drawn
// with the symbols.
int run_console(const data_folders& data, const s_player_choice& choice = {}, bool unicode_board = false);
