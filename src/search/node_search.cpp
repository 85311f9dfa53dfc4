// The node search: alpha-beta without recursion. The search is an explicit
// stack of ply records rather than recursive calls so that it can stop at any
// step, between any two moves, and leave every ply's list, window and best
// line in place to be read, reported or resumed.
//
// Every ply keeps its state in its own record, plies[ply]; run_steps runs the
// step that the previous step named, until the root is left or the iteration
// ends early:
//
//   expand(ply)      hands out the node's next move and plays it; descend then
//                      scores the move at once         -> back_up(ply)
//                      or builds the child's list      -> expand(ply + 1)
//                    no move left                      -> leave_node(ply)
//   back_up(ply)     takes the move's result into the node's best and window
//                                                      -> expand(ply)
//                    the result refutes the node       -> leave_node(ply)
//   leave_node(ply)  hands the node's value to its parent as the result of
//                    the parent's move and takes that move back
//                                                      -> back_up(ply - 1)
//                    at the root: the iteration ends
#include <cassert>

#include "search/zwerk_engine.h"

namespace {

// Step results: go on, or end the iteration with the status of the choice.
constexpr i32 code_continue = 0;
constexpr i32 code_mate_found = status_mate_found;
constexpr i32 code_all_exact = status_settled;
constexpr i32 code_root_done = status_limit_reached;

constexpr s_score mated_score{-mate_major, 0};
// Width of the window kept behind the best root move: a later move must beat
// it by this much to be searched again with the window opened.
constexpr i16 root_margin = 15;
// Steps between two looks at the clock and the input: well under a
// millisecond of search, and rare enough to cost nothing measurable.
constexpr u32 steps_between_checks = 2048;

constexpr i32 key(s_score score) { return score_key(score); }
constexpr i32 key(const s_result& result) { return score_key(result.score); }

}  // namespace

i32 c_zwerk_engine::run_steps() {
    next_step = e_step::expand;
    u8 ply = root_ply;
    i32 code = code_continue;
    u32 steps_to_check = steps_between_checks;
    [[maybe_unused]] const int game_moves = line.count;
    while (ply >= root_ply && code == code_continue) {
        // The ply stack: the moves of plies root_ply .. ply - 1 are on the board.
        assert(ply < deepest_ply && line.count == game_moves + ply - root_ply);
        if (--steps_to_check == 0) {
            steps_to_check = steps_between_checks;
            if (must_stop()) {
                take_back_path(ply);
                return code_stopped;
            }
        }
        switch (next_step) {
            case e_step::expand:
                code = expand(ply);
                break;
            case e_step::back_up:
                code = back_up(ply);
                break;
            case e_step::leave_node:
                code = leave_node(ply);
                break;
        }
    }
    return code;
}

// Between two steps the moves of plies root_ply .. ply - 1 are on the board.
void c_zwerk_engine::take_back_path(u8 ply) {
    for (; ply > root_ply; --ply) take_back();
}

void c_zwerk_engine::note_exact(s_ply& node, u8 index, s_score score) {
    node.moves[index].flags |= entry_exact;
    ++node.exact_count;
    if (score.major == 0) ++node.exact_draws;
}

i32 c_zwerk_engine::expand(u8& ply) {
    if (ply == root_ply && static_cast<u8>(plies[ply].legal - plies[ply].exact_count) == 0) {
        if (report) report->all_exact(plies[ply].depth);
        return code_all_exact;
    }
    for (;;) {
        s_ply& node = plies[ply];
        s_ply& child = plies[ply + 1];
        u8 index;
        if (!next_index(node, index)) {
            if (node.captures_only && ply <= node.depth) {
                refill_full(node);
                continue;
            }
            next_step = e_step::leave_node;
            return code_continue;
        }
        s_list_entry& entry = node.moves[index];
        if (entry.flags & (entry_illegal | entry_searched)) {
            entry.flags |= entry_searched;
            continue;
        }
        if (known_result(ply, index)) {
            entry.flags |= entry_searched;
            end_pv(child.pv, ply + 1);
            next_step = e_step::back_up;
            return code_continue;
        }
        play(entry.move);
        if (entry.move.captured_type() == en_passant_marker && position.mover_in_check()) {
            entry.flags |= entry_illegal;
            --node.legal;
            take_back();
            continue;
        }
        // A move that seems to lose material waits until all others are
        // tried; in quiescence it is not tried at all.
        if (entry.key < key_quiet && ply > root_ply && loses_material(ply, index)) {
            if (node.depth >= ply && !node.captures_only) {
                entry.key = key_quiet;
                requeue_current(node);
            }
            take_back();
            continue;
        }
        if (!descend(ply, index)) return code_continue;
    }
}

// The move node.moves[index] has been played. Either scores it at once (and
// names back_up next, false) or enters the child node at ply + 1 (true).
bool c_zwerk_engine::descend(u8& ply, u8 index) {
    assert(ply < deepest_ply && index < plies[ply].count);
    s_ply& node = plies[ply];
    s_ply& child = plies[ply + 1];
    s_list_entry& entry = node.moves[index];
    const u8 child_ply = static_cast<u8>(ply + 1);
    const bool quiet_leaf = child_ply > node.depth && !entry.move.gives_check();

    // Lazy leaf: few men left, or the replier is already above the window on material alone.
    if (material.count[0] + material.count[1] <= 3 || (quiet_leaf && node.upper.major <= material.balance)) {
        evaluate_into(node.result, node.lower, node.upper);
        if (ply == root_ply) root_scores[index] = node.result.score;
        if (node.result.kind == kind_exact) note_exact(node, index, node.result.score);
        if (node.result.kind == kind_exact || (quiet_leaf && key(node.result) > key(node.upper))) {
            end_pv(child.pv, child_ply);
            take_back();
            next_step = e_step::back_up;
            return false;
        }
    } else {
        node.result.kind = kind_none;
    }

    entry.flags |= entry_searched;
    child.best = s_result{no_score, kind_none};
    child.best_index = no_index;
    child.result.kind = kind_none;
    // Checks and single replies are searched one ply deeper.
    const bool extend =
        ply > root_ply && node.depth >= ply && ((entry.move.gives_check() && entry.key < key_quiet) || node.legal == 1);
    child.depth = static_cast<u8>(node.depth + (extend ? 1 : 0));
    child.lower = negate_score(node.upper);
    child.upper = negate_score(node.lower);

    if (child_ply >= deepest_ply) {
        evaluate_into(node.result, node.lower, node.upper);
        if (node.result.kind == kind_exact) note_exact(node, index, node.result.score);
        end_pv(child.pv, child_ply);
        take_back();
        next_step = e_step::back_up;
        return false;
    }

    build_child_list(ply, index);
    // Stand pat: in quiescence the side to move may keep the score it has.
    if (child.captures_only && quiet_leaf && node.result.kind >= kind_evaluated) {
        const s_score stand_pat = negate_score(node.result.score);
        if (key(child.upper) > key(stand_pat)) child.upper = stand_pat;
    }
    counters[moves_generated] += child.count;
    if (!child.captures_only) counters[full_width_moves] += child.count;
    ply = child_ply;
    return true;
}

i32 c_zwerk_engine::back_up(u8& ply) {
    s_ply& node = plies[ply];
    const s_ply& child = plies[ply + 1];
    const u8 index = node.current;
    s_list_entry& entry = node.moves[index];
    const s_score score = node.result.score;
    if (ply == root_ply) report_root_move(index, score);
    if (node.best.kind != kind_none && key(node.best) <= key(score)) {
        next_step = e_step::expand;
        return code_continue;
    }

    bool research = false;
    copy_pv(node.pv, child.pv, ply + 1);
    node.pv[ply] = entry.move;
    next_step = e_step::expand;
    if (key(node.lower) > key(score)) {
        if (ply == root_ply && score.major <= -mate_major) {
            if (node.depth > 1) return code_mate_found;
        } else if (ply == root_ply) {
            if (node.result.kind == kind_exact) {
                node.upper = score;
                node.lower = {score.major, static_cast<i16>(score.minor - root_margin)};
                aspiration = 0;
            } else {
                node.lower = widest_lower;
                research = true;
            }
        } else {
            next_step = e_step::leave_node;
        }
    } else if (key(node.upper) > key(score)) {
        node.upper = score;
        if (ply == root_ply) {
            node.lower = {score.major, static_cast<i16>(score.minor - root_margin)};
            aspiration = 0;
        }
    } else if (ply == root_ply && aspiration && node.result.kind != kind_exact && key(node.upper) < key(widest_upper)) {
        // A fail-high under the aspiration window opens the window and
        // searches the move again; once it is open, a repeat would only
        // find the same score.
        node.upper = widest_upper;
        research = true;
    }

    if (research) {
        step_back(plies[root_ply]);
        entry.flags = static_cast<u8>(entry.flags & ~entry_searched);
    } else {
        node.best = s_result{score, node.result.kind};
        node.best_index = index;
    }
    return code_continue;
}

i32 c_zwerk_engine::leave_node(u8& ply) {
    if (ply <= root_ply) return code_root_done;
    s_ply& parent = plies[ply - 1];
    s_ply& node = plies[ply];
    const bool quiescence = node.captures_only;
    // The result of the parent's move; it may hold the parent's stand-pat evaluation.
    s_result for_parent = parent.result;

    if (!quiescence && node.legal == 0) {
        for_parent = s_result{node.in_check ? mated_score : even_score, kind_exact};
        end_pv(node.pv, ply);
    } else {
        const s_score best_for_parent = negate_score(node.best.score);
        const i32 best_kind = node.best.kind;
        if (!quiescence) {
            if (best_kind == kind_none) {
                evaluate_into(for_parent, parent.lower, parent.upper);
                end_pv(node.pv, ply);
            } else {
                for_parent = s_result{best_for_parent, best_kind};
            }
        } else if (best_kind != kind_none && key(parent.upper) < key(best_for_parent)) {
            for_parent = s_result{best_for_parent, best_kind};
        } else {
            if (for_parent.kind == kind_none) evaluate_into(for_parent, parent.lower, parent.upper);
            if (best_kind >= kind_evaluated && key(best_for_parent) > key(for_parent.score))
                for_parent = s_result{best_for_parent, best_kind};
            else
                end_pv(node.pv, ply);
        }
        // A draw is exact only when it is forced.
        if (for_parent.kind == kind_exact && key(for_parent.score) == 0 &&
            (quiescence || static_cast<u8>(node.legal - node.exact_count) > 0))
            for_parent.kind = kind_evaluated;
        if (best_kind != kind_none && node.best_index < node.count) {
            const move_key best_move = make_move_key(node.moves[node.best_index].move);
            if (!quiescence) node.killer = best_move;
            ++statistics[table_stores];
            if (table.table_store(position, best_move, ply)) ++statistics[table_stores_nearer];
        }
    }

    const u8 index = parent.current;
    if (ply - 1 == root_ply) root_scores[index] = for_parent.score;
    if (for_parent.kind == kind_exact) note_exact(parent, index, for_parent.score);
    --ply;
    take_back();
    parent.result = for_parent;
    next_step = e_step::back_up;
    return code_continue;
}

// From start_ply on, up to and including the end marker.
void c_zwerk_engine::copy_pv(Move* node_pv, const Move* child_pv, int start_ply) {
    for (int j = start_ply; j <= deepest_ply; ++j) {
        node_pv[j] = child_pv[j];
        if (ends_pv(child_pv[j])) break;
    }
}
