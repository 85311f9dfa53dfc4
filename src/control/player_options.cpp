#include "control/player_options.h"

#include <algorithm>
#include <cctype>

namespace {

using t_options = s_player_options;
using t_value = s_option_value;

// A spin's or check's number as the field it sets holds it.
constexpr t_value number(long long value) { return {value, {}}; }

// UCI's name, and xboard's: "option NAME=", or a word of its own.
constexpr s_option_names names(std::string_view uci, std::string_view xboard = {}, bool xboard_word = false) {
    s_option_names named;
    named.uci = uci;
    named.xboard = xboard;
    named.xboard_word = xboard_word;
    return named;
}

// The console's letter and word beside them; off: the word for 0, when 0 is "off".
constexpr s_option_names on_console(s_option_names named, char letter, std::string_view word,
                                    std::string_view off = {}) {
    named.console = letter;
    named.console_word = word;
    named.console_off = off;
    return named;
}

constexpr s_option_row option_rows[] = {
    {names("OwnBook"),
     e_option_kind::check,
     number(1),
     {},
     {},
     [](const t_options& o) { return number(o.own_book); },
     [](t_options& o, const t_value& v) { o.own_book = v.number != 0; }},
    {names("EndgameTables"),
     e_option_kind::check,
     number(1),
     {},
     {},
     [](const t_options& o) { return number(o.endgame_tables); },
     [](t_options& o, const t_value& v) { o.endgame_tables = v.number != 0; }},
    {on_console(names("Search", "Search"), console_search_letter, "search"),
     e_option_kind::combo,
     number(static_cast<int>(e_search_kind::classic)),
     {},
     search_kind_names,
     [](const t_options& o) { return number(static_cast<int>(o.choice.search)); },
     [](t_options& o, const t_value& v) { o.choice.search = static_cast<e_search_kind>(v.number); }},
    {names(hash_option_name, "memory", true),
     e_option_kind::spin,
     number(default_hash_mib),
     hash_range,
     {},
     [](const t_options& o) { return number(o.choice.hash_mib); },
     [](t_options& o, const t_value& v) { o.choice.hash_mib = static_cast<int>(v.number); }},
    {names("Threads", "cores", true),
     e_option_kind::spin,
     number(default_threads),
     threads_range,
     {},
     [](const t_options& o) { return number(o.choice.threads); },
     [](t_options& o, const t_value& v) { o.choice.threads = static_cast<int>(v.number); }},
    {names("Clear Hash"),
     e_option_kind::button,
     {},
     {},
     {},
     [](const t_options&) { return t_value{}; },
     [](t_options& o, const t_value&) { o.clear_tables = true; }},
    {names("Ponder"),
     e_option_kind::check,
     number(0),
     {},
     {},
     [](const t_options& o) { return number(o.ponder); },
     [](t_options& o, const t_value& v) { o.ponder = v.number != 0; }},
    {names("Move Overhead"),
     e_option_kind::spin,
     number(gui_delay_floor_ms),
     overhead_range,
     {},
     [](const t_options& o) { return number(o.move_overhead_ms); },
     [](t_options& o, const t_value& v) { o.move_overhead_ms = static_cast<int>(v.number); }},
    {on_console(names("MultiPV", "MultiPV"), 'm', "lines"),
     e_option_kind::spin,
     number(s_player_choice{}.multipv),
     multipv_range,
     {},
     [](const t_options& o) { return number(o.choice.multipv); },
     [](t_options& o, const t_value& v) { o.choice.multipv = static_cast<int>(v.number); }},
    {names("UCI_LimitStrength", "Limit strength"),
     e_option_kind::check,
     number(0),
     {},
     {},
     [](const t_options& o) { return number(o.choice.level.limited); },
     [](t_options& o, const t_value& v) { o.choice.level.limited = v.number != 0; }},
    {names("UCI_Elo", "Elo"),
     e_option_kind::spin,
     number(greatest_level_elo),
     elo_range,
     {},
     [](const t_options& o) { return number(o.choice.level.elo); },
     [](t_options& o, const t_value& v) { o.choice.level.elo = static_cast<int>(v.number); }},
    // The console's one word for both of the two above: a level, or 0 for full strength.
    {on_console(names({}), console_level_letter, "level", "full"),
     e_option_kind::spin,
     number(0),
     elo_range,
     {},
     [](const t_options& o) { return number(o.choice.level.limited ? o.choice.level.elo : 0); },
     [](t_options& o, const t_value& v) {
         o.choice.level.limited = v.number != 0;
         if (v.number != 0) o.choice.level.elo = static_cast<int>(v.number);
     }},
    // Off at the console: our own book alone.
    {on_console(names("BookFile", "BookFile"), 'b', "book", "own"),
     e_option_kind::file,
     {},
     {},
     {},
     [](const t_options& o) {
         return t_value{0, o.book.file};
     },
     [](t_options& o, const t_value& v) { o.book.file = std::string(v.text); }},
    {on_console(names("Book Best Move", "Book Best Move"), 'B', "best book move"),
     e_option_kind::check,
     number(0),
     {},
     {},
     [](const t_options& o) { return number(o.book.best_move); },
     [](t_options& o, const t_value& v) { o.book.best_move = v.number != 0; }},
    {names("UCI_Chess960"),
     e_option_kind::check,
     number(0),
     {},
     {},
     [](const t_options& o) { return number(o.chess960); },
     [](t_options& o, const t_value& v) { o.chess960 = v.number != 0; }},
    {names("UCI_AnalyseMode"),
     e_option_kind::check,
     number(0),
     {},
     {},
     [](const t_options& o) { return number(o.analyse_mode); },
     [](t_options& o, const t_value& v) { o.analyse_mode = v.number != 0; }},
    {names("UCI_ShowWDL"),
     e_option_kind::check,
     number(0),
     {},
     {},
     [](const t_options& o) { return number(o.show_wdl); },
     [](t_options& o, const t_value& v) { o.show_wdl = v.number != 0; }},
};

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::span<const s_option_row> player_option_rows() { return option_rows; }

const s_option_row* find_uci_option(std::string_view name) {
    for (const s_option_row& row : option_rows)
        if (!row.names.uci.empty() && same_letters(row.names.uci, name)) return &row;
    return nullptr;
}

const s_option_row* find_xboard_option(std::string_view name, bool word) {
    for (const s_option_row& row : option_rows)
        if (!row.names.xboard.empty() && row.names.xboard_word == word && row.names.xboard == name) return &row;
    return nullptr;
}

const s_option_row* find_console_option(char command) {
    for (const s_option_row& row : option_rows)
        if (row.names.console != 0 && row.names.console == command) return &row;
    return nullptr;
}

bool read_option_choice(const s_option_row& row, std::string_view name, long long& index) {
    for (std::size_t i = 0; i < row.choices.size(); ++i)
        if (same_letters(row.choices[i], name)) {
            index = static_cast<long long>(i);
            return true;
        }
    return false;
}

std::string option_choices_text(const s_option_row& row) {
    std::string text;
    for (const char* choice : row.choices) text += (text.empty() ? "" : " or ") + std::string(choice);
    return text;
}

std::string book_fault_note(const std::string& file, e_book_fault fault) {
    return "book " + file + ": " + book_fault_text(fault) + "; our own book plays instead";
}
