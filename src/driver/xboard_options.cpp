#include "driver/xboard_options.h"

#include <cstring>
#include <string_view>

#include "driver/version.h"
#include "driver/xboard_numbers.h"
#include "strong/strong_engine.h"

namespace {

constexpr char feature_lines[] =
    "feature setboard=1 ping=1 playother=1 usermove=1 time=1 draw=0 sigint=0 sigterm=0\n"
    "feature reuse=1 analyze=1 colors=0 san=0 variants=\"normal\"\n"
    "feature memory=1 smp=1\n";

// The search player as an option of the GUI's: "option Search=strong".
constexpr char search_option[] = "Search";
// The strong player's root lines in analysis, and its target strength.
constexpr char multipv_option[] = "MultiPV";
constexpr char limit_strength_option[] = "Limit strength";
constexpr char elo_option[] = "Elo";

// A whole positive number, for the player's sizes.
bool read_size(const char* numbers, long long& value) {
    c_xboard_numbers reader(numbers);
    return reader.read(value) && value > 0;
}

}  // namespace

void send_xboard_features(std::ostream& out, const s_player_choice& choice) {
    out << "feature myname=\"" << program_name << ' ' << program_version << "\"\n"
        << feature_lines << "feature option=\"" << search_option << " -combo";
    // The default, the player chosen now, is marked with a star.
    const char* separator = " ";
    for (const char* name : search_kind_names) {
        const bool chosen = std::strcmp(name, search_kind_name(choice.search)) == 0;
        out << separator << (chosen ? "*" : "") << name;
        separator = " /// ";
    }
    out << "\"\nfeature option=\"" << multipv_option << " -spin " << choice.multipv << " 1 " << strong_max_multipv
        << "\"\nfeature option=\"" << limit_strength_option << " -check " << (choice.level.limited ? 1 : 0)
        << "\"\nfeature option=\"" << elo_option << " -spin " << choice.level.elo << ' ' << least_level_elo << ' '
        << greatest_level_elo << "\"\nfeature done=1" << std::endl;
}

bool set_xboard_option(c_interactie& controller, const char* text) {
    const char* equals = std::strchr(text, '=');
    if (!equals) return false;
    const std::string_view name(text, static_cast<std::size_t>(equals - text));
    const char* value = equals + 1;
    s_player_choice choice = controller.player_choice();
    c_xboard_numbers reader(value);
    long long number = 0;
    if (name == search_option) {
        if (!read_search_kind(value, choice.search)) return false;
    } else if (name == limit_strength_option && (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)) {
        choice.level.limited = value[0] == '1';
    } else if (name == multipv_option && reader.read(number)) {
        choice.multipv = bounded_multipv(number);
    } else if (name == elo_option && reader.read(number)) {
        choice.level.elo = bounded_level_elo(number);
    } else {
        return false;
    }
    controller.choose_player(choice);
    return true;
}

bool set_xboard_memory(c_interactie& controller, const char* numbers) {
    long long mib = 0;
    if (!read_size(numbers, mib)) return false;
    s_player_choice choice = controller.player_choice();
    choice.hash_mib = bounded_hash_mib(mib);
    controller.choose_player(choice);
    return true;
}

bool set_xboard_cores(c_interactie& controller, const char* numbers) {
    long long threads = 0;
    if (!read_size(numbers, threads)) return false;
    s_player_choice choice = controller.player_choice();
    choice.threads = bounded_threads(threads);
    controller.choose_player(choice);
    return true;
}
