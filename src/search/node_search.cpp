// The node search: alpha-beta without recursion. Every ply keeps its state
// in its own record; the search advances in steps (expand, back_up,
// leave_node), each naming the step that runs next.
#include <ostream>

#include "board/attacks.h"
#include "search/zwerk_engine.h"

namespace {

// Step results: go on, or end the iteration with the status of the choice.
constexpr i32 code_continue = 0;
constexpr i32 code_mate_found = status_mate_found;
constexpr i32 code_all_exact = status_all_exact;
constexpr i32 code_root_done = status_limit_reached;

constexpr s_score draw_score{0, 0};
constexpr s_score mated_score{-mate_major, 0};
// Width of the window kept behind the best root move: a later move must beat
// it by this much to be searched again with the window opened.
constexpr i16 root_margin = 15;
// The largest positional part an evaluation can add to the material.
constexpr i32 largest_minor = 255;
constexpr u8 frontier_min_ply = 3;
constexpr int pv_limit = 31;

constexpr i32 key(s_score s) { return score_key(s); }
constexpr i32 key(const s_result& r) { return score_key(r.score); }
constexpr bool on_last_rank(Square sq) { return rank_of(sq) == 0 || rank_of(sq) == 7; }

}  // namespace

i32 c_zwerk_engine::run_steps() {
    next_step = e_step::expand;
    u8 p = root_ply;
    i32 code = code_continue;
    while (p >= root_ply && code == code_continue) {
        switch (next_step) {
            case e_step::expand:
                code = expand(p);
                break;
            case e_step::back_up:
                code = back_up(p);
                break;
            case e_step::leave_node:
                code = leave_node(p);
                break;
        }
    }
    return code;
}

void c_zwerk_engine::note_exact(s_ply& ply, u8 i, s_score s) {
    ply.moves[i].flags |= entry_exact;
    ++ply.exact_count;
    if (s.major == 0) ++ply.exact_draws;
}

i32 c_zwerk_engine::expand(u8& p) {
    if (p == root_ply && static_cast<u8>(plies[p].legal - plies[p].exact_count) == 0) {
        if (output.console()) print_all_exact_line(output.out());
        return code_all_exact;
    }
    for (;;) {
        s_ply& f = plies[p];
        s_ply& n = plies[p + 1];
        u8 i;
        if (!next_index(f, i)) {
            if (f.captures_only && p <= f.depth) {
                refill_full(f);
                continue;
            }
            next_step = e_step::leave_node;
            return code_continue;
        }
        s_list_entry& e = f.moves[i];
        if (e.flags & (entry_illegal | entry_searched)) {
            e.flags |= entry_searched;
            continue;
        }
        if (known_result(p, i)) {
            e.flags |= entry_searched;
            end_pv(n.pv, p + 1);
            next_step = e_step::back_up;
            return code_continue;
        }
        play(e.move);
        if (e.move.captured_type() == en_passant_marker && position.mover_in_check()) {
            e.flags |= entry_illegal;
            --f.legal;
            take_back();
            continue;
        }
        // A move that seems to lose material waits until all others are
        // tried; in quiescence it is not tried at all.
        if (e.key < key_quiet && p > root_ply && loses_material(p, i)) {
            if (f.depth >= p && !f.captures_only) {
                e.key = key_quiet;
                requeue_current(f);
            }
            take_back();
            continue;
        }
        if (!descend(p, i)) return code_continue;
    }
}

// The move f.moves[i] has been played. Either scores it at once (and names
// back_up next, false) or enters its node at ply p + 1 (true).
bool c_zwerk_engine::descend(u8& p, u8 i) {
    s_ply& f = plies[p];
    s_ply& n = plies[p + 1];
    s_list_entry& e = f.moves[i];
    const u8 child = static_cast<u8>(p + 1);
    const bool quiet_leaf = child > f.depth && !e.move.gives_check();

    // Lazy leaf: few men left, or the replier is already above the window on material alone.
    if (material.count[0] + material.count[1] <= 3 || (quiet_leaf && f.upper.major <= material.balance)) {
        evaluate_into(f.result, f.lower, f.upper);
        if (p == root_ply) root_scores[i] = f.result.score;
        if (f.result.kind == kind_exact) note_exact(f, i, f.result.score);
        if (f.result.kind == kind_exact || (quiet_leaf && key(f.result) > key(f.upper))) {
            end_pv(n.pv, child);
            take_back();
            next_step = e_step::back_up;
            return false;
        }
    } else {
        f.result.kind = kind_none;
    }

    e.flags |= entry_searched;
    n.best = s_result{no_score, kind_none};
    n.best_index = no_index;
    n.result.kind = kind_none;
    // Checks and single replies are searched one ply deeper.
    const bool extend = p > root_ply && f.depth >= p && ((e.move.gives_check() && e.key < key_quiet) || f.legal == 1);
    n.depth = static_cast<u8>(f.depth + (extend ? 1 : 0));
    n.lower = negate_score(f.upper);
    n.upper = negate_score(f.lower);

    if (child >= deepest_ply) {
        evaluate_into(f.result, f.lower, f.upper);
        if (f.result.kind == kind_exact) note_exact(f, i, f.result.score);
        end_pv(n.pv, child);
        take_back();
        next_step = e_step::back_up;
        return false;
    }

    if (p > root_ply) table.table_prefetch(position);
    maker.build_list(n, material, child > n.depth || (child == n.depth && child >= frontier_min_ply));
    mark_repetition(n);
    if (!n.captures_only) promote_killer(n);
    u8 j;
    if (p == root_ply && is_move(root_replies[i]) && find_move(n, root_replies[i], j)) n.moves[j].key = key_table_move;
    if (p > root_ply) {
        ++statistics[table_probes];
        move_key stored;
        if (table.table_probe(position, stored)) {
            ++statistics[table_hits];
            if (find_move(n, stored, j)) {
                ++statistics[table_found];
                n.moves[j].key = key_table_move;
            }
        }
    }
    sort_by_key(n, maker.scores);
    // Stand pat: in quiescence the side to move may keep the score it has.
    if (n.captures_only && quiet_leaf && f.result.kind >= kind_evaluated) {
        const s_score t = negate_score(f.result.score);
        if (key(n.upper) > key(t)) n.upper = t;
    }
    counters[moves_generated] += n.count;
    if (!n.captures_only) counters[full_width_moves] += n.count;
    p = child;
    return true;
}

i32 c_zwerk_engine::back_up(u8& p) {
    s_ply& f = plies[p];
    const s_ply& n = plies[p + 1];
    const u8 i = f.current;
    s_list_entry& e = f.moves[i];
    const s_score s = f.result.score;
    if (p == root_ply) report_root_move(i, s);
    if (f.best.kind != kind_none && key(f.best) <= key(s)) {
        next_step = e_step::expand;
        return code_continue;
    }

    bool research = false;
    copy_pv(f.pv, n.pv, p + 1);
    f.pv[p] = e.move;
    next_step = e_step::expand;
    if (key(f.lower) > key(s)) {
        if (p == root_ply && s.major <= -mate_major) {
            if (f.depth > 1) return code_mate_found;
        } else if (p == root_ply) {
            if (f.result.kind == kind_exact) {
                f.upper = s;
                f.lower = {s.major, static_cast<i16>(s.minor - root_margin)};
                aspiration = 0;
            } else {
                f.lower = widest_lower;
                research = true;
            }
        } else {
            next_step = e_step::leave_node;
        }
    } else if (key(f.upper) > key(s)) {
        f.upper = s;
        if (p == root_ply) {
            f.lower = {s.major, static_cast<i16>(s.minor - root_margin)};
            aspiration = 0;
        }
    } else if (p == root_ply && aspiration && f.result.kind != kind_exact && key(f.upper) < key(widest_upper)) {
        // A fail-high under the aspiration window opens the window and
        // searches the move again; once it is open, a repeat would only
        // find the same score.
        f.upper = widest_upper;
        research = true;
    }

    if (research) {
        step_back(plies[root_ply]);
        e.flags &= ~entry_searched;
    } else {
        f.best = s_result{s, f.result.kind};
        f.best_index = i;
    }
    return code_continue;
}

// Remembers the reply found to a root move and shows the move when it
// becomes best, or ties the best after the first iteration.
void c_zwerk_engine::report_root_move(u8 i, s_score s) {
    const s_ply& root = plies[root_ply];
    root_replies[i] = make_move_key(plies[root_ply + 1].pv[root_ply + 1]);
    const i32 best = key(root.best);
    const bool shown = root.best.kind == kind_none || best > key(s) || (best == key(s) && root.depth > 1);
    if (shown && output.console())
        print_root_move_line(output.out(), i, s);
    else if (shown && output.thinking())
        print_xboard_line(output.out(), i, s);
    for (int k = 0; k < 3; ++k) previous[k] = counters[k];
}

i32 c_zwerk_engine::leave_node(u8& p) {
    if (p <= root_ply) return code_root_done;
    s_ply& up = plies[p - 1];
    s_ply& l = plies[p];
    const bool q = l.captures_only;
    s_result r = up.result;

    if (!q && l.legal == 0) {
        r = s_result{l.in_check ? mated_score : draw_score, kind_exact};
        end_pv(l.pv, p);
    } else {
        const s_score b = negate_score(l.best.score);
        const i32 bk = l.best.kind;
        if (!q) {
            if (bk == kind_none) {
                evaluate_into(r, up.lower, up.upper);
                end_pv(l.pv, p);
            } else {
                r = s_result{b, bk};
            }
        } else if (bk != kind_none && key(up.upper) < key(b)) {
            r = s_result{b, bk};
        } else {
            if (r.kind == kind_none) evaluate_into(r, up.lower, up.upper);
            if (bk >= kind_evaluated && key(b) > key(r.score))
                r = s_result{b, bk};
            else
                end_pv(l.pv, p);
        }
        // A draw is exact only when it is forced.
        if (r.kind == kind_exact && key(r.score) == 0 && (q || static_cast<u8>(l.legal - l.exact_count) > 0))
            r.kind = kind_evaluated;
        if (bk != kind_none && l.best_index < l.count) {
            const move_key m = make_move_key(l.moves[l.best_index].move);
            if (!q) l.killer = m;
            ++statistics[table_stores];
            if (table.table_store(position, m, p)) ++statistics[table_stores_nearer];
        }
    }

    const u8 i = up.current;
    if (p - 1 == root_ply) root_scores[i] = r.score;
    if (r.kind == kind_exact) note_exact(up, i, r.score);
    --p;
    take_back();
    up.result = r;
    next_step = e_step::back_up;
    return code_continue;
}

bool c_zwerk_engine::known_result(u8 p, u8 i) {
    s_ply& f = plies[p];
    const s_list_entry& e = f.moves[i];
    if (e.flags & (entry_repeats | entry_exact)) {
        if (p == root_ply) {
            if (e.flags & entry_repeats) root_scores[i] = draw_score;
            f.result = s_result{root_scores[i], kind_evaluated};
        } else {
            f.result = s_result{draw_score, kind_exact};
        }
        return true;
    }
    if (p < f.depth || e.move.gives_check()) return false;
    // Futility: the material after the move alone already fails the window.
    s_material after = material;
    material_make(after, position.side, e.move);
    if (key(f.upper) < static_cast<i32>(after.balance) * 128 - largest_minor) {
        f.result = s_result{{after.balance, 0}, kind_estimate};
        return true;
    }
    return false;
}

bool c_zwerk_engine::loses_material(u8 p, u8 i) {
    const s_ply& f = plies[p];
    const s_list_entry& e = f.moves[i];
    if (!(e.flags & entry_target_attacked)) return false;
    const Color op = position.side, me = op ^ 1;
    const Square to = e.move.to;
    const i16 vm = material_value[e.move.moving_type()];
    const i16 vc = material_value[e.move.captured_type()];
    if (vc != 0) {
        if (vc > vm) return false;
        if (vc == vm && p <= f.depth + 1) return false;
        if (!is_attacked(position, me, to)) return true;
        if (vc >= vm) return false;
        return lowest_attacker_value(position, op, to) + vc < vm;
    }
    if (e.move.moving_type() == pawn && on_last_rank(to)) return !is_attacked(position, me, to);
    if (e.move.gives_check()) return !is_attacked(position, me, to) || lowest_attacker_value(position, op, to) < vm;
    return false;
}

// The opponent's last move undid its previous one: undoing ours as well
// would bring back the position of four plies ago.
void c_zwerk_engine::mark_repetition(s_move_list& list) {
    const int n = line.count;
    const int reversible = irreversible_count == 0 ? n : n - (irreversible[irreversible_count - 1] + 1);
    if (reversible < 3) return;
    const Move& m1 = line.moves[n - 3];
    const Move& m2 = line.moves[n - 2];
    const Move& m3 = line.moves[n - 1];
    if (m3.from != m1.to || m3.to != m1.from) return;
    u8 index;
    if (find_move(list, move_key{m2.to, m2.from}, index)) {
        list.moves[index].flags |= entry_repeats | entry_exact;
        list.moves[index].key = key_repetition;
    }
}

void c_zwerk_engine::promote_killer(s_ply& ply) {
    u8 index;
    if (is_move(ply.killer) && find_move(ply, ply.killer, index) && ply.moves[index].key >= key_capture)
        ply.moves[index].key = key_killer;
}

void c_zwerk_engine::copy_pv(Move* dst, const Move* src, int k) {
    for (int j = k; j < pv_limit; ++j) {
        dst[j] = src[j];
        if (src[j].from >= 64) break;
    }
}

// A frontier node whose captures ran out gets the rest of its moves.
void c_zwerk_engine::refill_full(s_ply& ply) {
    const bool had_best = ply.best_index < ply.count;
    const move_key best = had_best ? make_move_key(ply.moves[ply.best_index].move) : move_key{};
    maker.rebuild_list(ply, material);
    u8 index;
    if (had_best) ply.best_index = find_move(ply, best, index) ? index : no_index;
    mark_repetition(ply);
    promote_killer(ply);
    sort_by_key(ply, maker.scores);
}
