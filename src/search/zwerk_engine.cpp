#include "search/zwerk_engine.h"

#include <cassert>

#include "board/keuze_lijst.h"
#include "search/process_clock.h"

namespace {

// Half-width of the aspiration window around the last iteration's score.
constexpr i16 aspiration_half_width = 30;
constexpr u8 first_aspiration_depth = 3;

}  // namespace

c_zwerk_engine::c_zwerk_engine(const c_notatie& game, s_clock* front_end_clock, c_search_stop* front_end_stop,
                               c_search_report* front_end_report)
    : c_engine(game),
      position(static_cast<const c_basis_stelling&>(game)),
      maker(&position),
      clock(front_end_clock ? front_end_clock : &own_clock),
      report(front_end_report) {
    limiter.attach(clock, front_end_stop);
    for (s_ply& ply : plies) {
        list_init(ply, 0);
        ply.killer = move_key{};
    }
    for (int i = 0; i < list_capacity; ++i) {
        root_replies[i] = move_key{};
        root_scores[i] = root_ordering[i] = iteration_start_scores[i] = s_score{};
    }
    line.start_en_passant = game.en_passant;
    for (int j = 0; j < game.count; ++j) play(game.moves[j]);
    material = material_init(position);
}

void c_zwerk_engine::play(const Move& m) {
    assert(line.count < s_line::capacity);
    if (is_irreversible(m)) irreversible[irreversible_count++] = line.count;
    material_make(material, position.side, m);
    position.make_move(m);
    line.moves[line.count++] = m;
}

void c_zwerk_engine::take_back() {
    const int n = line.count;
    assert(n > 0);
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
    result = status_no_answer;
    expected.forget();
    return stored;
}

bool c_zwerk_engine::move_taken_back() {
    if (record.count > 0) take_back();
    result = status_no_answer;
    expected.forget();
    return c_engine::move_taken_back();
}

void c_zwerk_engine::prepare_root() {
    s_ply& root = plies[root_ply];
    maker.build_list(root, material, 0);
    mark_repetition(root);
    sort_by_key(root, maker.scores);
    for (int i = 0; i < root.count; ++i) {
        // The root list is reported again on a repeated choice, after the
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

e_status c_zwerk_engine::choose_move(Move* replies, u8& count) {
    if (result == status_no_answer) prepare_root();
    stopped = e_stop::none;
    if (report) report_root_list();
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
    if (stopped == e_stop::abandon) {
        // The answer is not wanted: no reply is reported, and the next choice starts afresh.
        result = status_no_answer;
        count = 0;
        last_choice = s_search_result{};
        return status_no_answer;
    }

    const int wanted = root.legal < count ? root.legal : count;
    int written = 0;
    u8 i;
    last_choice = s_search_result{result, Move{}, s_score{}, {}};
    expected.forget();
    while (written < wanted && next_index(root, i)) {
        if (root.moves[i].flags & entry_illegal) continue;
        if (written == 0) {
            last_choice.move = root.moves[i].move;
            last_choice.score = root_scores[i];
            keep_expected_reply(i);
        }
        if (report) report->reply(s_reply_report{written, root.moves[i].move, root_scores[i]});
        replies[written++] = root.moves[i].move;
    }
    count = static_cast<u8>(written);
    for (int k = 0; k < search_count_kinds; ++k) last_choice.counters[k] = counters[k];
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

u8 c_zwerk_engine::last_depth() const { return static_cast<u8>(limiter.last_depth(depth_limit)); }

bool c_zwerk_engine::must_stop() {
    stopped = limiter.limit_reached(counters[moves_generated]);
    if (stopped == e_stop::none) stopped = limiter.poll_front_end();
    return stopped != e_stop::none;
}

// The reply the search found to the chosen root move, or else the best-move
// table's move for the position after it.
void c_zwerk_engine::keep_expected_reply(u8 index) {
    c_stelling after(position);
    after.make_move(plies[root_ply].moves[index].move);
    move_key key = root_replies[index];
    if (!is_move(key) && !table.table_probe(after, key)) return;
    expected.find(after, [key](const Move& candidate) {
        const move_key found = make_move_key(candidate);
        return found.from == key.from && found.to == key.to;
    });
}

bool c_zwerk_engine::expected_reply(Move& reply) const { return expected.get(reply); }

// The iteration was cut: the ranking of the last complete iteration stands,
// unless the cut one already gave another move a better score (a score inside
// the window or a game result, never a bound still to be searched again);
// that move is then played.
void c_zwerk_engine::finish_cut_iteration() {
    s_ply& root = plies[root_ply];
    for (int i = 0; i < root.count; ++i) {
        root.moves[i].key = key_root;
        root.moves[i].flags = static_cast<u8>(root.moves[i].flags & ~entry_searched);
        root_scores[i] = iteration_start_scores[i];
    }
    restart(root);
    u8 chosen = root.order[0];
    if (root.best_index != no_index && root.best_index != chosen) {
        chosen = root.best_index;
        root_scores[chosen] = root.best.score;
        int at = 0;
        while (root.order[at] != chosen) ++at;
        for (; at > 0; --at) root.order[at] = root.order[at - 1];
        root.order[0] = chosen;
    }
    if (report) report_cut(root_scores[chosen]);
}

// On the clock no iteration starts after the soft limit, nor one that the
// hard limit would likely cut: the time it would waste is kept for later
// moves. Under a fixed time a move nothing is kept: the search goes on to
// its limit, and a cut iteration may still find a better move.
bool c_zwerk_engine::another_iteration(i32 elapsed_ms) const {
    if (!limiter.timed()) return true;
    const s_time_plan& plan = limiter.plan();
    if (elapsed_ms > plan.soft_limit_ms) return false;
    return plan.fixed_time ||
           next_iteration_fits(elapsed_ms, last_iteration_ms, before_last_iteration_ms, plan.hard_limit_ms);
}

void c_zwerk_engine::think() {
    s_ply& root = plies[root_ply];
    result = status_limit_reached;
    // The side to move has played half the moves of the line, rounded down.
    // With the clock all but gone one iteration of the least depth runs to
    // its end at once: its first move is played.
    limiter.start(limits, clock_limited, line.count / 2u, true);
    start_clock = limiter.start_ms();
    const bool instant = limiter.instant();
    if (report) report_budget(limiter.plan().budget, limiter.plan().moves_to_go);

    u32 elapsed = 0;
    i32 elapsed_ms = 0;
    last_iteration_ms = before_last_iteration_ms = 0;
    const u8 last = instant ? 1 : last_depth();
    for (u8 depth = 1; depth <= last && another_iteration(elapsed_ms) && result == status_limit_reached; ++depth) {
        prepare_iteration(depth);
        for (int k = 0; k < 3; ++k) previous[k] = counters[k];
        for (int i = 0; i < root.count; ++i) iteration_start_scores[i] = root_scores[i];
        const i32 code = run_steps();
        result = code == code_stopped ? status_limit_reached : static_cast<e_status>(code);
        if (code == code_stopped) {
            finish_cut_iteration();
            elapsed_ms = process_clock_ms() - start_clock;
            elapsed = elapsed_tenths(elapsed_ms);
            break;
        }
        for (int i = 0; i < root.count; ++i) {
            root.moves[i].key = key_root;
            root.moves[i].flags = static_cast<u8>(root.moves[i].flags & ~entry_searched);
        }
        sort_by_score(root, root_scores);
        if (report) report_iteration();
        const i32 iteration_start_ms = elapsed_ms;
        elapsed_ms = process_clock_ms() - start_clock;
        elapsed = elapsed_tenths(elapsed_ms);
        before_last_iteration_ms = last_iteration_ms;
        last_iteration_ms = elapsed_ms - iteration_start_ms;
    }
    if (report) report_summary(elapsed);
    limiter.charge(elapsed_ms);
}
