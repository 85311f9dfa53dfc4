// The options that set the player, one row each: the name each front end
// gives it, its kind and range, its default, and what it sets. The front
// ends read the rows and write them in their own protocol's words; an
// option is added as one row and its setter.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "book/polyglot_choice.h"
#include "control/option_range.h"
#include "control/player_choice.h"
#include "game/gui_delay.h"

// file: a string that names a file, for which a GUI may offer its file chooser.
enum class e_option_kind : u8 { check, spin, combo, button, string, file };

// What the options set: the player choice and the Polyglot book, which the
// controller keeps, and beside them what a front end keeps of its own: the
// books on or off, the endgame tables, the GUI's overhead.
struct s_player_options {
    s_player_choice choice;
    s_book_choice book;
    bool own_book = true;
    bool endgame_tables = true;
    int move_overhead_ms = gui_delay_floor_ms;
    // The GUI may send "go ponder", which is answered the same whatever this says.
    bool ponder = false;
    // Chess960: castling written as the king taking its own rook, from the next position on.
    bool chess960 = false;
    // A GUI's analysis: the search's own judgement, without the book.
    bool analyse_mode = false;
    // The chances of a win, a draw and a loss beside each score.
    bool show_wdl = false;
    // Set by the "Clear Hash" button: the front end has the searches' tables
    // emptied, as for a new game, and drops the request.
    bool clear_tables = false;

    bool operator==(const s_player_options&) const = default;
};

// An option's value: a check's 0 or 1, a spin's number, a combo's index
// among its choices, a string's text (the front end's, for the call only: a
// setter keeps a copy); a button has none.
struct s_option_value {
    long long number = 0;
    std::string_view text;
};

// How each front end names an option; empty (0) where it does not offer it.
struct s_option_names {
    std::string_view uci;           // "setoption name NAME"
    std::string_view xboard;        // "option NAME=VALUE", or a command word of its own
    bool xboard_word = false;       // set with its own word ("memory 64"), not "option"
    char console = 0;               // the console's ":X"
    std::string_view console_word;  // its name in the console's answers ("lines 3")
    // The console takes 0 beside the range for "off", said in this word.
    std::string_view console_off;
};

struct s_option_row {
    s_option_names names;
    e_option_kind kind;
    s_option_value default_value;
    s_option_range range{0, 0};            // a spin's
    std::span<const char* const> choices;  // a combo's
    s_option_value (*get)(const s_player_options&);
    void (*set)(s_player_options&, const s_option_value&);
};

// The console's letters for the search player and the level, whose answers go together.
constexpr char console_search_letter = 's';
constexpr char console_level_letter = 'e';

// The refusal of a table the system cannot give names the option that sizes it.
constexpr char hash_option_name[] = "Hash";

std::span<const s_option_row> player_option_rows();

// The row by each front end's name; null when there is none. UCI's names
// are read without regard to case, as the protocol has them.
const s_option_row* find_uci_option(std::string_view name);
const s_option_row* find_xboard_option(std::string_view name, bool word);
const s_option_row* find_console_option(char command);

// A combo's choice by its name, without regard to case; false for no choice.
bool read_option_choice(const s_option_row& row, std::string_view name, long long& index);
// "classic or strong".
std::string option_choices_text(const s_option_row& row);

// "book /tmp/x.bin: no such file; our own book plays instead": why the
// Polyglot book chosen is not used, as every front end says it.
std::string book_fault_note(const std::string& file, e_book_fault fault);
