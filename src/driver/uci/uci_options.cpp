// The options the UCI front end offers, read from the table of player
// options, and what setting each one changes.
#include <iostream>

#include "control/player_options.h"
#include "driver/shared/version.h"
#include "driver/uci/uci_front_end.h"
#include "driver/uci/uci_words.h"
#include "endgame/endgame.h"
#include "game/units.h"

namespace {

constexpr char author[] = "the pawnstorm developers";
// How the protocol writes an empty string, in both directions.
constexpr char empty_string_word[] = "<empty>";

// "type spin default 16 min 1 max 65536", the default the one given.
void write_option_type(std::ostream& out, const s_option_row& row, const s_option_value& given) {
    switch (row.kind) {
        case e_option_kind::check:
            out << "type check default " << (given.number != 0 ? "true" : "false");
            break;
        case e_option_kind::spin:
            out << "type spin default " << given.number << " min " << row.range.least << " max " << row.range.greatest;
            break;
        case e_option_kind::combo:
            out << "type combo default " << row.choices[static_cast<std::size_t>(given.number)];
            for (const char* choice : row.choices) out << " var " << choice;
            break;
        case e_option_kind::button:
            out << "type button";
            break;
        case e_option_kind::string:
        case e_option_kind::file:
            out << "type string default " << (given.text.empty() ? empty_string_word : given.text);
            break;
    }
}

}  // namespace

void c_uci_front_end::identify() {
    out << "id name " << program_name << ' ' << program_version << '\n' << "id author " << author << '\n';
    // The defaults offered are the options the program started with.
    for (const s_option_row& row : player_option_rows()) {
        if (row.names.uci.empty()) continue;
        out << "option name " << row.names.uci << ' ';
        write_option_type(out, row, row.get(start_options));
        out << '\n';
    }
    out << "uciok" << std::endl;
}

void c_uci_front_end::set_option(const t_words& words) {
    std::string name, value;
    std::string* part = nullptr;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "name") {
            part = &name;
        } else if (words[i] == "value") {
            part = &value;
        } else if (part) {
            *part += (part->empty() ? "" : " ") + words[i];
        }
    }
    const s_option_row* row = find_uci_option(name);
    if (!row) {
        report_error("no such option: " + name);
        return;
    }
    s_option_value asked;
    if (!read_option_value(*row, name, value, asked)) return;
    s_player_options next = options;
    next.choice = controller.player_choice();
    row->set(next, asked);
    take_options(next);
}

// The value for the option called name, a number brought into its range
// (and the clamp said); false, and said, when value is none of the kind's.
bool c_uci_front_end::read_option_value(const s_option_row& row, const std::string& name, const std::string& value,
                                        s_option_value& asked) {
    switch (row.kind) {
        case e_option_kind::check: {
            const std::string setting = lower_case(value);
            if (setting == "true" || setting == "false") {
                asked.number = setting == "true";
                return true;
            }
            report_error(name + " takes true or false, not " + value);
            return false;
        }
        case e_option_kind::spin: {
            long long number = 0;
            if (!read_signed(value, number)) {
                report_error(name + " needs a number, not " + value);
                return false;
            }
            const s_bounded_value bounded = bound_option(row.range, number);
            if (bounded.clamped) report_error(clamp_note(name, number, row.range));
            asked.number = bounded.value;
            return true;
        }
        case e_option_kind::combo:
            if (read_option_choice(row, value, asked.number)) return true;
            report_error(name + " takes " + option_choices_text(row) + ", not " + value);
            return false;
        case e_option_kind::string:
        case e_option_kind::file:
            asked.text = value == empty_string_word ? std::string_view() : std::string_view(value);
            return true;
        case e_option_kind::button:
            return true;
    }
    return false;
}

// The options as set: the player chosen, and what the front end keeps of its own.
void c_uci_front_end::take_options(const s_player_options& next) {
    if (!controller.choose_player(next.choice))
        report_error(table_refused_note(hash_option_name, next.choice.hash_mib, controller.player_choice().hash_mib));
    info.ranked = controller.player_choice().multipv > 1;
    if (next.own_book != options.own_book) controller.set_use_book(next.own_book);
    if (next.book != options.book) {
        const e_book_fault fault = controller.choose_book(next.book);
        if (fault != e_book_fault::none) report_error(book_fault_note(next.book.file, fault));
    }
    if (next.analyse_mode != options.analyse_mode) controller.set_analysis_mode(next.analyse_mode);
    info.show_wdl = next.show_wdl;
    if (next.clear_tables) controller.forget_searches();
    if (next.endgame_tables != options.endgame_tables) {
        if (next.endgame_tables)
            load_endgame_table_files(data, s_output::silent_stream());
        else
            free_endgame_tables();
    }
    // "Move Overhead": the least delay the GUI is taken to charge each move.
    if (next.move_overhead_ms != options.move_overhead_ms)
        controller.computer_clock().delay.set_floor(next.move_overhead_ms);
    options = next;
    options.choice = controller.player_choice();
    options.clear_tables = false;
}
