// The console's commands for the search player: ":s" which one plays, and
// the strong player's ways of playing, ":e" its level and ":m" the lines its
// analysis shows.
#include <iostream>
#include <limits>

#include "board/decimal.h"
#include "control/option_range.h"
#include "driver/console/console_loop.h"
#include "strong/strong_engine.h"

namespace {

constexpr char search_word[] = "search";
constexpr char level_word[] = "level";
constexpr char lines_word[] = "lines";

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

bool nothing_typed(const char* typed) {
    while (*typed == ' ') ++typed;
    return *typed == 0;
}

}  // namespace

// The number brought into its range; the clamp is said.
int c_console_loop::bounded_number(const char* word, long long asked, const s_option_range& range) const {
    const s_bounded_value bounded = bound_option(range, asked);
    if (bounded.clamped && output.console()) std::cout << clamp_note(word, asked, range) << std::endl;
    return bounded.value;
}

// ":e ELO" plays at that strength, ":e 0" at full strength, ":e" alone names the level.
void c_console_loop::choose_level(const char* typed) {
    s_player_choice choice = controller.player_choice();
    if (!nothing_typed(typed)) {
        long long elo = 0;
        if (!read_whole_number(typed, elo)) {
            if (output.console())
                std::cout << "? level: " << least_level_elo << " to " << greatest_level_elo << ", or 0" << std::endl;
            return;
        }
        choice.level.limited = elo != 0;
        if (choice.level.limited) choice.level.elo = bounded_number(level_word, elo, elo_range);
        controller.choose_player(choice);
    }
    if (output.console()) say_level(choice.level);
}

void c_console_loop::say_level(const s_level_setting& level) const {
    if (level.limited)
        std::cout << level_word << ' ' << level.elo << std::endl;
    else
        std::cout << level_word << " full" << std::endl;
}

// ":m N" shows the N best lines in analysis, ":m" alone says how many.
void c_console_loop::choose_lines(const char* typed) {
    s_player_choice choice = controller.player_choice();
    if (!nothing_typed(typed)) {
        long long lines = 0;
        if (!read_whole_number(typed, lines)) {
            if (output.console()) std::cout << "? lines: 1 to " << strong_max_multipv << std::endl;
            return;
        }
        choice.multipv = bounded_number(lines_word, lines, multipv_range);
        controller.choose_player(choice);
    }
    if (output.console()) std::cout << lines_word << ' ' << choice.multipv << std::endl;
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
    std::cout << search_word << ' ' << search_kind_name(playing_search(choice)) << std::endl;
    if (choice.level.limited) say_level(choice.level);
}
