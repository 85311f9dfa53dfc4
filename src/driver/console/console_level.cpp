// The console's commands for the player options the table gives a letter:
// ":s" which search player plays, ":e" the strong player's level, ":m"
// the lines its analysis shows, ":b" the Polyglot book and ":B" whether it
// plays its best move. ":X" alone names the option's value.
#include <iostream>
#include <limits>
#include <string>

#include "board/decimal.h"
#include "driver/console/console_loop.h"

namespace {

// The whole word as a number from 0 up; a number too large to hold is the
// largest, which every caller brings into its range. False for anything else.
bool read_whole_number(const char* typed, long long& value) {
    while (*typed == ' ') ++typed;
    if (!read_digits(typed, value)) return false;
    if (*typed >= '0' && *typed <= '9') value = std::numeric_limits<long long>::max();
    skip_digits(typed);
    while (*typed == ' ') ++typed;
    return *typed == 0;
}

const char* after_blanks(const char* typed) {
    while (*typed == ' ') ++typed;
    return typed;
}

// What the option takes, for the answer to a value it cannot take.
std::string values_taken(const s_option_row& row) {
    switch (row.kind) {
        case e_option_kind::spin:
            return range_text(row.range) + (row.names.console_off.empty() ? "" : ", or 0");
        case e_option_kind::combo:
            return option_choices_text(row);
        case e_option_kind::check:
            return "0 or 1";
        case e_option_kind::file:
            return "a file name" + (row.names.console_off.empty() ? std::string() : ", or 0");
        case e_option_kind::button:
        case e_option_kind::string:
            break;
    }
    return "";
}

}  // namespace

// The value typed for the option, a number brought into its range (and the
// clamp said); false when it is none the option takes.
bool c_console_loop::read_option_value(const s_option_row& row, const char* typed, s_option_value& asked) const {
    switch (row.kind) {
        case e_option_kind::spin: {
            long long number = 0;
            if (!read_whole_number(typed, number)) return false;
            const bool off = number == 0 && !row.names.console_off.empty();
            const s_bounded_value bounded = bound_option(row.range, number);
            if (!off && bounded.clamped && output.console())
                std::cout << clamp_note(row.names.console_word, number, row.range) << std::endl;
            asked.number = off ? 0 : bounded.value;
            return true;
        }
        case e_option_kind::check:
            return read_whole_number(typed, asked.number) && asked.number <= 1;
        case e_option_kind::combo:
            return read_option_choice(row, after_blanks(typed), asked.number);
        case e_option_kind::string:
            asked.text = after_blanks(typed);
            return true;
        case e_option_kind::file:
            asked.text = after_blanks(typed);
            if (asked.text == "0" && !row.names.console_off.empty()) asked.text = {};
            return true;
        case e_option_kind::button:
            return true;
    }
    return false;
}

// ":X VALUE" sets the option; then, and for ":X" alone, its value is said.
void c_console_loop::option_command(char letter, const char* typed) {
    const s_option_row& row = *find_console_option(letter);
    s_player_options options;
    options.choice = controller.player_choice();
    options.book = controller.book_choice();
    if (*after_blanks(typed) != 0 || row.kind == e_option_kind::button) {
        s_option_value asked;
        if (!read_option_value(row, typed, asked)) {
            if (output.console()) std::cout << "? " << row.names.console_word << ": " << values_taken(row) << std::endl;
            return;
        }
        row.set(options, asked);
    }
    controller.choose_player(options.choice);
    if (options.book != controller.book_choice()) {
        const e_book_fault fault = controller.choose_book(options.book);
        if (fault != e_book_fault::none && output.console())
            std::cout << book_fault_note(options.book.file, fault) << std::endl;
    }
    if (!output.console()) return;
    if (letter != console_search_letter) {
        say_option(row, options);
        return;
    }
    // The player that plays: a level is a way of playing of the strong player's.
    std::cout << row.names.console_word << ' ' << search_kind_name(playing_search(options.choice)) << std::endl;
    if (options.choice.level.limited) say_option(*find_console_option(console_level_letter), options);
}

void c_console_loop::say_option(const s_option_row& row, const s_player_options& options) const {
    const s_option_value value = row.get(options);
    std::cout << row.names.console_word << ' ';
    const bool text = row.kind == e_option_kind::string || row.kind == e_option_kind::file;
    if (row.kind == e_option_kind::combo)
        std::cout << row.choices[static_cast<std::size_t>(value.number)];
    else if ((text ? value.text.empty() : value.number == 0) && !row.names.console_off.empty())
        std::cout << row.names.console_off;
    else if (text)
        std::cout << value.text;
    else
        std::cout << value.number;
    std::cout << std::endl;
}
