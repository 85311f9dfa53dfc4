// The node search's moves before they are searched: the lists it builds and
// orders (the best-move table's move, the killer, a repetition marked), and
// the moves it settles without a search (a known result, futility, a move
// that only loses material).
#include "board/attacks.h"
#include "search/zwerk_engine.h"

namespace {

// From this ply on, a node at its full-width depth gets captures only.
constexpr u8 frontier_min_ply = 3;

}  // namespace

// The child's list, with the best-move table's move (or, at the root, the
// reply the last iteration found) first among its equals.
void c_zwerk_engine::build_child_list(u8 ply, u8 index) {
    s_ply& child = plies[ply + 1];
    const u8 child_ply = static_cast<u8>(ply + 1);
    if (ply > root_ply) table.table_prefetch(position);
    maker.build_list(child, material,
                     child_ply > child.depth || (child_ply == child.depth && child_ply >= frontier_min_ply));
    mark_repetition(child);
    if (!child.captures_only) promote_killer(child);
    u8 found;
    if (ply == root_ply && is_move(root_replies[index]) && find_move(child, root_replies[index], found))
        child.moves[found].key = key_table_move;
    if (ply > root_ply) {
        ++statistics[table_probes];
        move_key stored;
        if (table.table_probe(position, stored)) {
            ++statistics[table_hits];
            if (find_move(child, stored, found)) {
                ++statistics[table_found];
                child.moves[found].key = key_table_move;
            }
        }
    }
    sort_by_key_first(child, maker.scores);
}

// A frontier node whose captures ran out gets the rest of its moves.
void c_zwerk_engine::refill_full(s_ply& node) {
    const bool had_best = node.best_index < node.count;
    const move_key best = had_best ? make_move_key(node.moves[node.best_index].move) : move_key{};
    maker.rebuild_list(node, material);
    u8 index;
    if (had_best) node.best_index = find_move(node, best, index) ? index : no_index;
    mark_repetition(node);
    promote_killer(node);
    sort_by_key_first(node, maker.scores);
}

bool c_zwerk_engine::known_result(u8 ply, u8 index) {
    s_ply& node = plies[ply];
    const s_list_entry& entry = node.moves[index];
    if (entry.flags & (entry_repeats | entry_exact)) {
        if (ply == root_ply) {
            if (entry.flags & entry_repeats) root_scores[index] = even_score;
            node.result = s_result{root_scores[index], kind_evaluated};
        } else {
            node.result = s_result{even_score, kind_exact};
        }
        return true;
    }
    if (ply < node.depth || entry.move.gives_check()) return false;
    // Futility: the material after the move alone already fails the window.
    s_material after = material;
    material_make(after, position.side, entry.move);
    if (score_key(node.upper) < static_cast<i32>(after.balance) * minor_per_pawn - largest_minor) {
        node.result = s_result{{after.balance, 0}, kind_estimate};
        return true;
    }
    return false;
}

// The move has been played: the side to move is the opponent of its mover.
bool c_zwerk_engine::loses_material(u8 ply, u8 index) {
    const s_ply& node = plies[ply];
    const s_list_entry& entry = node.moves[index];
    if (!(entry.flags & entry_target_attacked)) return false;
    const Color opponent = position.side, mover = opponent ^ 1;
    const Square to = entry.move.to;
    const i16 moving_value = material_value[entry.move.moving_type()];
    const i16 captured_value = material_value[entry.move.captured_type()];
    if (captured_value != 0) {
        if (captured_value > moving_value) return false;
        if (captured_value == moving_value && ply <= node.depth + 1) return false;
        if (!is_attacked(position, mover, to)) return true;
        if (captured_value >= moving_value) return false;
        return lowest_attacker_value(position, opponent, to) + captured_value < moving_value;
    }
    if (entry.move.moving_type() == pawn && on_end_rank(to)) return !is_attacked(position, mover, to);
    if (entry.move.gives_check())
        return !is_attacked(position, mover, to) || lowest_attacker_value(position, opponent, to) < moving_value;
    return false;
}

// The opponent's last move undid its previous one: undoing ours as well
// would bring back the position of four plies ago.
void c_zwerk_engine::mark_repetition(s_move_list& list) {
    const int played = line.count;
    const int reversible = irreversible_count == 0 ? played : played - (irreversible[irreversible_count - 1] + 1);
    if (reversible < 3) return;
    const Move& their_previous = line.moves[played - 3];
    const Move& our_last = line.moves[played - 2];
    const Move& their_last = line.moves[played - 1];
    if (their_last.from != their_previous.to || their_last.to != their_previous.from) return;
    u8 index;
    if (find_move(list, move_key{our_last.to, our_last.from}, index)) {
        list.moves[index].flags |= entry_repeats | entry_exact;
        list.moves[index].key = key_repetition;
    }
}

void c_zwerk_engine::promote_killer(s_ply& node) {
    u8 index;
    if (is_move(node.killer) && find_move(node, node.killer, index) && node.moves[index].key >= key_capture)
        node.moves[index].key = key_killer;
}
