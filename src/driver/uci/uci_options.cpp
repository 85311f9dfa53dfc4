// The options the UCI front end offers, and what setting each one changes.
#include <iostream>

#include "control/option_range.h"
#include "driver/shared/version.h"
#include "driver/uci/uci_front_end.h"
#include "driver/uci/uci_words.h"
#include "endgame/endgame.h"
#include "game/units.h"

namespace {

constexpr char author[] = "the pawnstorm developers";
constexpr char own_book_option[] = "OwnBook";
constexpr char tables_option[] = "EndgameTables";
constexpr char overhead_option[] = "Move Overhead";
constexpr char ponder_option[] = "Ponder";
// The search player and the strong player's sizes.
constexpr char search_option[] = "Search";
constexpr char hash_option[] = "Hash";
constexpr char threads_option[] = "Threads";
constexpr char multipv_option[] = "MultiPV";
// A target strength, the usual pair of options.
constexpr char limit_strength_option[] = "UCI_LimitStrength";
constexpr char elo_option[] = "UCI_Elo";

}  // namespace

void c_uci_front_end::identify() {
    out << "id name " << program_name << ' ' << program_version << '\n'
        << "id author " << author << '\n'
        << "option name " << own_book_option << " type check default true\n"
        << "option name " << tables_option << " type check default true\n"
        << "option name " << search_option << " type combo default "
        << search_kind_name(controller.player_choice().search);
    for (const char* name : search_kind_names) out << " var " << name;
    out << "\noption name " << hash_option << " type spin default " << default_hash_mib << " min " << least_hash_mib
        << " max " << greatest_hash_mib << '\n'
        << "option name " << threads_option << " type spin default " << default_threads << " min " << least_threads
        << " max " << greatest_threads << '\n'
        << "option name " << ponder_option << " type check default false\n"
        << "option name " << overhead_option << " type spin default " << gui_delay_floor_ms << " min 0 max "
        << gui_delay_floor_limit_ms << '\n'
        << "option name " << multipv_option << " type spin default 1 min 1 max " << strong_max_multipv << '\n'
        << "option name " << limit_strength_option << " type check default false\n"
        << "option name " << elo_option << " type spin default " << greatest_level_elo << " min " << least_level_elo
        << " max " << greatest_level_elo << '\n'
        << "uciok" << std::endl;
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
    const std::string key = lower_case(name);
    if (key == lower_case(overhead_option)) {
        set_move_overhead(name, value);
        return;
    }
    if (key == lower_case(search_option) || key == lower_case(hash_option) || key == lower_case(threads_option) ||
        key == lower_case(multipv_option) || key == lower_case(limit_strength_option) ||
        key == lower_case(elo_option)) {
        set_player_option(key, name, value);
        return;
    }
    if (key != lower_case(own_book_option) && key != lower_case(tables_option) && key != lower_case(ponder_option)) {
        report_error("no such option: " + name);
        return;
    }
    const std::string setting = lower_case(value);
    if (setting != "true" && setting != "false") {
        report_error(name + " takes true or false, not " + value);
        return;
    }
    const bool on = setting == "true";
    // The Ponder option tells that the GUI may send "go ponder", which is
    // answered the same whatever it says.
    if (key == lower_case(ponder_option)) return;
    if (key == lower_case(own_book_option)) {
        own_book = on;
        controller.set_use_book(on);
    } else if (on != tables_on) {
        tables_on = on;
        if (on)
            load_endgame_table_files(data, s_output::silent_stream());
        else
            free_endgame_tables();
    }
}

// A number for the option called name, brought into its range (and the
// clamp said); false, and said, when value is no number.
bool c_uci_front_end::read_option_number(const std::string& name, const std::string& value, const s_option_range& range,
                                         int& number) {
    long long asked = 0;
    if (!read_signed(value, asked)) {
        report_error(name + " needs a number, not " + value);
        return false;
    }
    const s_bounded_value bounded = bound_option(range, asked);
    if (bounded.clamped) report_error(clamp_note(name, asked, range));
    number = bounded.value;
    return true;
}

// "Move Overhead": the least delay the GUI is taken to charge each move.
void c_uci_front_end::set_move_overhead(const std::string& name, const std::string& value) {
    int ms = 0;
    if (read_option_number(name, value, overhead_range, ms)) clock.delay.set_floor(ms);
}

void c_uci_front_end::set_player_option(const std::string& key, const std::string& name, const std::string& value) {
    s_player_choice choice = controller.player_choice();
    if (key == lower_case(search_option)) {
        if (!read_search_kind(value, choice.search)) {
            report_error(name + " takes classic or strong, not " + value);
            return;
        }
    } else if (key == lower_case(limit_strength_option)) {
        const std::string setting = lower_case(value);
        if (setting != "true" && setting != "false") {
            report_error(name + " takes true or false, not " + value);
            return;
        }
        choice.level.limited = setting == "true";
    } else if (key == lower_case(hash_option)) {
        if (!read_option_number(name, value, hash_range, choice.hash_mib)) return;
    } else if (key == lower_case(multipv_option)) {
        if (!read_option_number(name, value, multipv_range, choice.multipv)) return;
    } else if (key == lower_case(elo_option)) {
        if (!read_option_number(name, value, elo_range, choice.level.elo)) return;
    } else if (!read_option_number(name, value, threads_range, choice.threads)) {
        return;
    }
    if (!controller.choose_player(choice))
        report_error(table_refused_note(hash_option, choice.hash_mib, controller.player_choice().hash_mib));
    info.ranked = controller.player_choice().multipv > 1;
}
