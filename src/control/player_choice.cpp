#include "control/player_choice.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <new>

#include "search/zwerk_engine.h"
#include "strong/strong_engine.h"

const char* search_kind_name(e_search_kind kind) { return search_kind_names[static_cast<int>(kind)]; }

bool read_search_kind(std::string_view name, e_search_kind& kind) {
    for (std::size_t i = 0; i < std::size(search_kind_names); ++i) {
        const std::string_view known = search_kind_names[i];
        const bool same = known.size() == name.size() &&
                          std::equal(known.begin(), known.end(), name.begin(),
                                     [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        if (same) {
            kind = static_cast<e_search_kind>(i);
            return true;
        }
    }
    return false;
}

u8 bounded_search_depth(const s_player_choice& choice, long long depth) {
    if (playing_search(choice) == e_search_kind::classic) return c_zwerk_engine::bounded_depth(depth);
    return static_cast<u8>(std::clamp<long long>(depth, 0, strong_max_depth));
}

c_engine* make_search_player(const s_player_choice& choice, const c_notatie& game, s_clock* clock, c_search_stop* stop,
                             c_search_report* report, c_engine* previous, s_player_choice* taken) {
    if (taken) *taken = choice;
    if (playing_search(choice) == e_search_kind::classic) {
        delete previous;
        return new (std::nothrow) c_zwerk_engine(game, clock, stop, report);
    }
    c_strong_engine* player = dynamic_cast<c_strong_engine*>(previous);
    if (player) {
        player->take_up(game, clock, stop, report);
    } else {
        delete previous;
        // The strong player writes nothing either: it reports to the listener.
        player = new (std::nothrow) c_strong_engine(game, clock, stop, report);
    }
    if (player) {
        s_strong_settings settings;
        settings.hash_mib = choice.hash_mib;
        settings.threads = choice.threads;
        settings.multipv = choice.multipv;
        if (!player->configure(settings) && taken) taken->hash_mib = player->settings().hash_mib;
        player->set_level(choice.level);
    }
    return player;
}
