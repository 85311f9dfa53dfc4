#include "driver/xboard/xboard_options.h"

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "control/option_range.h"
#include "driver/shared/version.h"
#include "driver/xboard/xboard_numbers.h"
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

// The words that size the strong player, as the clamp notes name them.
constexpr char memory_word[] = "memory";
constexpr char cores_word[] = "cores";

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

namespace {

// A number for the option called name, brought into its range, the clamp told
// to the user; false when there is no number.
bool read_option_number(std::ostream& out, std::string_view name, const char* text, const s_option_range& range,
                        int& number) {
    c_xboard_numbers reader(text);
    long long asked = 0;
    if (!reader.read(asked)) return false;
    const s_bounded_value bounded = bound_option(range, asked);
    if (bounded.clamped) out << "telluser " << clamp_note(name, asked, range) << std::endl;
    number = bounded.value;
    return true;
}

// The choice made; a table the system cannot give is an error, the old one kept.
void choose(std::ostream& out, c_interactie& controller, const s_player_choice& choice, const char* text) {
    if (controller.choose_player(choice)) return;
    out << "Error (not enough memory: the table stays at " << controller.player_choice().hash_mib << " MiB): " << text
        << std::endl;
}

}  // namespace

bool set_xboard_option(std::ostream& out, c_interactie& controller, const char* text) {
    const char* equals = std::strchr(text, '=');
    if (!equals) return false;
    const std::string_view name(text, static_cast<std::size_t>(equals - text));
    const char* value = equals + 1;
    s_player_choice choice = controller.player_choice();
    if (name == search_option) {
        if (!read_search_kind(value, choice.search)) return false;
    } else if (name == limit_strength_option && (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)) {
        choice.level.limited = value[0] == '1';
    } else if (name == multipv_option) {
        if (!read_option_number(out, name, value, multipv_range, choice.multipv)) return false;
    } else if (name == elo_option) {
        if (!read_option_number(out, name, value, elo_range, choice.level.elo)) return false;
    } else {
        return false;
    }
    choose(out, controller, choice, text);
    return true;
}

bool set_xboard_memory(std::ostream& out, c_interactie& controller, const char* numbers) {
    s_player_choice choice = controller.player_choice();
    if (!read_option_number(out, memory_word, numbers, hash_range, choice.hash_mib)) return false;
    const std::string text = std::string(memory_word) + ' ' + numbers;
    choose(out, controller, choice, text.c_str());
    return true;
}

bool set_xboard_cores(std::ostream& out, c_interactie& controller, const char* numbers) {
    s_player_choice choice = controller.player_choice();
    if (!read_option_number(out, cores_word, numbers, threads_range, choice.threads)) return false;
    controller.choose_player(choice);
    return true;
}
