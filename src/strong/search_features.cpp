#include "strong/search_features.h"

namespace {

struct s_named_feature {
    const char* name;
    bool s_search_features::*flag;
};

constexpr s_named_feature named_features[] = {
    {"tt", &s_search_features::transposition_table}, {"aspiration", &s_search_features::aspiration_windows},
    {"see", &s_search_features::exchange_pruning},   {"check_extension", &s_search_features::check_extension},
    {"null_move", &s_search_features::null_move},    {"lmr", &s_search_features::late_move_reductions},
    {"rfp", &s_search_features::reverse_futility},   {"futility", &s_search_features::futility},
    {"lmp", &s_search_features::late_move_pruning},  {"killers", &s_search_features::killers},
    {"history", &s_search_features::history},        {"counter_moves", &s_search_features::counter_moves},
    {"draws", &s_search_features::draws_in_search},  {"endgame_tables", &s_search_features::endgame_tables},
    {"escapes", &s_search_features::threat_escapes}, {"own_eval", &s_search_features::own_evaluation},
};

}  // namespace

bool switch_off_feature(s_search_features& features, std::string_view name) {
    for (const s_named_feature& f : named_features)
        if (name == f.name) {
            features.*(f.flag) = false;
            return true;
        }
    return false;
}

const char* feature_names() {
    return "tt aspiration see check_extension null_move lmr rfp futility lmp escapes killers history counter_moves "
           "draws endgame_tables own_eval";
}
