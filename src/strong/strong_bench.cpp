#include "strong/strong_bench.h"

#include <memory>

#include "board/fen.h"
#include "search/process_clock.h"

std::optional<s_strong_bench_result> strong_bench_search(const std::string& fen, const s_strong_bench_setup& setup) {
    c_basis_stelling state;
    std::string error;
    int half_moves = 0;
    if (read_checked_fen(fen, state, half_moves, error) != e_fen_refusal::none) return std::nullopt;
    c_notatie game;
    game.set_start(state);
    auto engine = std::make_unique<c_strong_engine>(game);
    s_strong_settings settings;
    settings.threads = setup.threads;
    settings.hash_mib = setup.hash_mib;
    engine->configure(settings);
    engine->set_features(setup.features);
    engine->use_fixed_depth(setup.depth);
    Move reply[1];
    u8 count = 1;
    const i32 start = process_clock_ms();
    engine->choose_move(reply, count);
    s_strong_bench_result r;
    r.elapsed_ms = process_clock_ms() - start;
    r.move = engine->last_search().move;
    r.score = engine->last_search().score;
    r.nodes = engine->last_nodes();
    r.depth = engine->last_depth();
    return r;
}
