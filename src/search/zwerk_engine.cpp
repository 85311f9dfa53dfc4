#include "search/zwerk_engine.h"

#include <ostream>

#include "search/process_clock.h"
#include "search/time_control.h"

namespace {

// Half-width of the aspiration window around the last iteration's score.
constexpr i16 aspiration_half_width = 30;
constexpr u8 first_aspiration_depth = 3;
constexpr int replies_printed = 12;

}  // namespace

c_zwerk_engine::c_zwerk_engine(const c_notatie& game, const s_output& front_end_output, s_clock* front_end_clock)
    : c_engine(game),
      position(static_cast<const c_basis_stelling&>(game)),
      maker(&position),
      output(front_end_output),
      clock(front_end_clock ? front_end_clock : &own_clock) {
    for (s_ply& ply : plies) {
        list_init(ply, 0);
        ply.killer = move_key{};
    }
    for (int i = 0; i < list_capacity; ++i) {
        root_replies[i] = move_key{};
        root_scores[i] = root_ordering[i] = s_score{};
    }
    line.start_en_passant = game.en_passant;
    for (int j = 0; j < game.count; ++j) play(game.moves[j]);
    material = material_init(position);
}

void c_zwerk_engine::play(const Move& m) {
    if (is_irreversible(m)) irreversible[irreversible_count++] = line.count;
    material_make(material, position.side, m);
    position.make_move(m);
    line.moves[line.count++] = m;
}

void c_zwerk_engine::take_back() {
    const int n = line.count;
    if (n == 0) return;
    const Square saved = n >= 2 ? en_passant_after(line.moves[n - 2]) : line.start_en_passant;
    const Move& m = line.moves[n - 1];
    material_unmake(material, position.side ^ 1, m);
    position.unmake_move(m, saved);
    if (irreversible_count > 0 && irreversible[irreversible_count - 1] == n - 1) --irreversible_count;
    line.count = static_cast<u16>(n - 1);
}

bool c_zwerk_engine::move_made(const Move& m) {
    // The game never holds more than its record; refusing keeps all in step.
    if (record.full()) return false;
    play(m);
    const bool stored = c_engine::move_made(m);
    result = 0;
    return stored;
}

bool c_zwerk_engine::move_taken_back() {
    if (record.count > 0) take_back();
    result = 0;
    return c_engine::move_taken_back();
}

void c_zwerk_engine::prepare_root() {
    s_ply& root = plies[root_ply];
    maker.build_list(root, material, 0);
    mark_repetition(root);
    sort_by_key(root, maker.scores);
    for (int i = 0; i < root.count; ++i) {
        // The root list is printed again on a repeated choice, after the
        // maker has built other lists.
        root_ordering[i] = maker.scores[i];
        root_scores[i] = s_score{};
    }
    for (int i = 0; i < root.count; ++i) {
        s_list_entry& e = root.moves[i];
        if (e.move.captured_type() != en_passant_marker) continue;
        play(e.move);
        if (position.mover_in_check()) {
            e.flags |= entry_illegal;
            --root.legal;
        }
        take_back();
    }
}

void c_zwerk_engine::clear_for_choice() {
    for (move_key& k : root_replies) k.from = no_square;
    table.table_clear();
    for (u32& s : statistics) s = 0;
    for (s_ply& ply : plies) ply.killer.from = no_square;
}

i32 c_zwerk_engine::choose_move(Move* replies, u8& count) {
    if (result == 0) prepare_root();
    if (output.console()) {
        print_root_list(output.out());
        output.out() << std::endl;
    }
    clear_for_choice();
    s_ply& root = plies[root_ply];
    restart(root);
    counters[moves_generated] = counters[full_width_moves] = root.count;
    counters[evaluations] = 0;
    if (root.legal == 0)
        result = position.side_in_check() ? status_checkmated : status_stalemated;
    else if (root.legal == 1)
        result = status_single_move;
    else
        think();

    const int wanted = root.legal < count ? root.legal : count;
    int written = 0;
    u8 i;
    while (written < wanted && next_index(root, i)) {
        if (root.moves[i].flags & entry_illegal) continue;
        if (output.console() && written < replies_printed) print_reply(output.out(), written, i);
        replies[written++] = root.moves[i].move;
    }
    count = static_cast<u8>(written);
    return result;
}

void c_zwerk_engine::prepare_iteration(u8 depth) {
    s_ply& root = plies[root_ply];
    s_score lower = widest_lower, upper = widest_upper;
    aspiration = 0;
    if (depth >= first_aspiration_depth) {
        const s_score v = root.best.score;
        lower = {v.major, static_cast<i16>(v.minor - aspiration_half_width)};
        upper = {v.major, static_cast<i16>(v.minor + aspiration_half_width)};
        aspiration = 1;
    }
    for (s_ply* ply : {&plies[0], &root}) {
        ply->lower = lower;
        ply->upper = upper;
        ply->depth = depth;
        ply->best = s_result{no_score, kind_none};
        ply->best_index = no_index;
        ply->result.kind = kind_none;
    }
}

void c_zwerk_engine::think() {
    s_ply& root = plies[root_ply];
    result = status_limit_reached;
    start_clock = process_clock_ms();
    const u32 to_go = moves_to_go(position);
    const u32 budget = move_budget(clock->remaining, to_go);
    if (output.console()) print_budget_line(output.out(), budget, to_go);

    u32 elapsed = 0;
    for (u8 depth = 1; depth <= depth_limit && (!clock_limited || elapsed <= budget) && result == status_limit_reached;
         ++depth) {
        prepare_iteration(depth);
        for (int k = 0; k < 3; ++k) previous[k] = counters[k];
        result = run_steps();
        if (output.console()) print_iteration_line(output.out());
        for (int i = 0; i < root.count; ++i) {
            root.moves[i].key = key_root;
            root.moves[i].flags &= ~entry_searched;
        }
        sort_by_score(root, root_scores);
        elapsed = elapsed_tenths(process_clock_ms() - start_clock);
    }
    if (output.console()) print_summary(output.out(), elapsed);
    if (clock_limited) clock->remaining = clock_after_search(clock->remaining, elapsed);
}
