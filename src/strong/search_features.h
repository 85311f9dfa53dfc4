// The parts of the strong search, each of which can be switched off to
// measure what it is worth (search_bench --strong --without NAME).
#pragma once

#include <string_view>

struct s_search_features {
    bool transposition_table = true;
    bool aspiration_windows = true;
    bool exchange_pruning = true;  // static exchange in quiescence and ordering
    bool check_extension = true;
    bool null_move = true;
    bool late_move_reductions = true;
    bool reverse_futility = true;
    bool futility = true;
    bool late_move_pruning = true;
    bool threat_escapes = true;  // late move pruning spares a threatened piece's escape
    bool killers = true;
    bool history = true;
    bool counter_moves = true;
    bool draws_in_search = true;  // repetition and fifty-move draws inside the tree
    bool endgame_tables = true;
    // The strong player's own tapered evaluation; off: material and the
    // classic player's positional evaluation.
    bool own_evaluation = true;
};

// Switches a feature off by name; false for an unknown name.
bool switch_off_feature(s_search_features& features, std::string_view name);
// The names switch_off_feature knows, separated by blanks.
const char* feature_names();
