// Which search player answers when the book has no move, and the sizes the
// strong one is given. The front ends read the names and numbers; the
// controller makes the player.
#pragma once

#include <string_view>

#include "board/types.h"
#include "strong/strong_engine.h"

enum class e_search_kind : u8 { classic, strong };

constexpr int default_hash_mib = s_strong_settings{}.hash_mib;
constexpr int least_hash_mib = 1;
constexpr int greatest_hash_mib = strong_max_hash_mib;
constexpr int default_threads = s_strong_settings{}.threads;
constexpr int least_threads = 1;
constexpr int greatest_threads = strong_max_threads;

struct s_player_choice {
    e_search_kind search = e_search_kind::classic;
    int hash_mib = default_hash_mib;  // the strong player's table of positions
    int threads = default_threads;    // the strong player's search threads
    int multipv = 1;                  // the strong player's root lines shown in analysis
    s_level_setting level;            // the strong player's target strength

    bool operator==(const s_player_choice&) const = default;
};

// A level is a way of playing of the strong player's, whichever search is chosen.
constexpr e_search_kind playing_search(const s_player_choice& choice) {
    return choice.level.limited ? e_search_kind::strong : choice.search;
}

// A depth limit asked for, within what the player that plays can search; 0
// and below give 0 (no limit).
u8 bounded_search_depth(const s_player_choice& choice, long long depth);

// The names as the command line, the options and the console spell them.
constexpr const char* search_kind_names[] = {"classic", "strong"};

const char* search_kind_name(e_search_kind kind);
// Case-insensitive; false (and kind unchanged) for any other text.
bool read_search_kind(std::string_view name, e_search_kind& kind);

class c_engine;
class c_notatie;
class c_search_report;
class c_search_stop;
struct s_clock;

// The chosen search player on the game; null when memory runs out. The
// player of an earlier search (previous, owned from here on) plays again
// when it is a strong one, its table kept; any other is deleted. taken, when
// given, gets the choice as the player took it: a table the system could not
// give keeps its earlier size.
c_engine* make_search_player(const s_player_choice& choice, const c_notatie& game, s_clock* clock, c_search_stop* stop,
                             c_search_report* report, c_engine* previous = nullptr, s_player_choice* taken = nullptr);
