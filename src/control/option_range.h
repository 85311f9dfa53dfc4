// The ranges of the numeric options every front end offers, and the one rule
// for a value outside its range: it is brought to the nearer end, and the
// front end says so in its own words, with the note made here.
#pragma once

#include <string>
#include <string_view>

#include "control/player_choice.h"
#include "game/gui_delay.h"
#include "strong/strong_level.h"

struct s_option_range {
    long long least;
    long long greatest;
};

constexpr s_option_range hash_range{least_hash_mib, greatest_hash_mib};
constexpr s_option_range threads_range{least_threads, greatest_threads};
constexpr s_option_range multipv_range{1, strong_max_multipv};
constexpr s_option_range elo_range{least_level_elo, greatest_level_elo};
constexpr s_option_range overhead_range{0, gui_delay_floor_limit_ms};

struct s_bounded_value {
    int value = 0;
    bool clamped = false;  // the value asked for was outside the range
};

s_bounded_value bound_option(const s_option_range& range, long long asked);

// "Threads 1000 is more than 64: 64", under the name the user gave.
std::string clamp_note(std::string_view name, long long asked, const s_option_range& range);

// "1000 to 2400".
std::string range_text(const s_option_range& range);

// "Hash 30000 MiB cannot be had: the table stays at 16 MiB".
std::string table_refused_note(std::string_view name, int asked_mib, int kept_mib);
