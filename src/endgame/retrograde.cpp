#include "endgame/retrograde.h"

#include <algorithm>

#include "board/slider_attacks.h"
#include "endgame/table_layout.h"

namespace {

constexpr int strong_side = 0;
constexpr int weak_side = 1;
constexpr int pawn_step = 8;
constexpr int second_rank = 1, fourth_rank = 3;

// A placement: the strong king, the weak king and the man, and who moves.
struct s_placement {
    int side;
    int strong_king;
    int weak_king;
    int man;
};

s_placement placement_of(u32 index) {
    return {static_cast<int>(index & 1), static_cast<int>((index >> 7) & 63), static_cast<int>((index >> 1) & 63),
            static_cast<int>(index >> 13)};
}
u32 index_of(const s_placement& p) { return full_index(p.side, p.strong_king, p.weak_king, p.man); }

// Squares the man attacks (for a pawn: its capture squares).
c_bitbord man_attacks(u8 type, int man, c_bitbord occupied) {
    switch (type) {
        case pawn:
            return pawn_attacks[white][man];
        case knight:
            return knight_attacks[man];
        case bishop:
            return bishop_targets(man, occupied);
        case rook:
            return rook_targets(man, occupied);
        default:
            return bishop_targets(man, occupied) | rook_targets(man, occupied);
    }
}

c_bitbord occupied_by(const s_placement& p) {
    return square_set(p.strong_king) | square_set(p.weak_king) | square_set(p.man);
}

// Three distinct squares, kings apart, a pawn off the first and last rank,
// and the side not to move not in check.
bool legal(u8 type, const s_placement& p) {
    if (p.strong_king == p.weak_king || p.man == p.strong_king || p.man == p.weak_king) return false;
    if (king_attacks[p.strong_king].has(p.weak_king)) return false;
    if (type == pawn && on_end_rank(p.man)) return false;
    return p.side == weak_side || !man_attacks(type, p.man, occupied_by(p)).has(p.weak_king);
}

// Table values as distances in plies: a loss in d plies (d even) or a win in d (d odd).
struct s_outcome {
    enum kind_t : u8 { unknown, win, loss, draw } kind = unknown;
    int plies = 0;
};

s_outcome outcome_of_byte(i8 v) {
    if (is_table_win(v)) return {s_outcome::win, 2 * win_moves(v) - 1};
    if (is_table_loss(v)) return {s_outcome::loss, 2 * loss_moves(v)};
    return {s_outcome::draw, 0};
}

i8 byte_of(const s_outcome& o) {
    if (o.kind == s_outcome::win) return win_in_moves((o.plies + 1) / 2);
    if (o.kind == s_outcome::loss) return loss_after_moves(o.plies / 2);
    return table_draw;
}

// Moves out of a table (promotions, the capture of the man) summed up for the mover.
struct s_exits {
    int fastest_win = -1;   // plies, when some exit wins
    int slowest_loss = -1;  // plies, over exits that lose
    bool draw = false;
    void add(const s_outcome& after) {  // after: the opponent's view after the move
        if (after.kind == s_outcome::loss) {
            if (fastest_win < 0 || after.plies + 1 < fastest_win) fastest_win = after.plies + 1;
        } else if (after.kind == s_outcome::win) {
            slowest_loss = std::max(slowest_loss, after.plies + 1);
        } else {
            draw = true;
        }
    }
    bool any() const { return fastest_win >= 0 || slowest_loss >= 0 || draw; }
};

class c_solver {
public:
    c_solver(u8 type, const full_table* queen_table, const full_table* rook_table)
        : type_(type), queen_table_(queen_table), rook_table_(rook_table) {}

    full_table solve() {
        initialise();
        for (size_t level = 0; level < buckets_.size(); ++level)
            for (size_t i = 0; i < buckets_[level].size(); ++i) resolve(buckets_[level][i], static_cast<int>(level));
        full_table bytes(full_table_size, table_draw);
        for (u32 i = 0; i < full_table_size; ++i) bytes[i] = byte_of(outcome_[i]);
        return bytes;
    }

private:
    struct s_pending {
        u32 index;
        s_outcome::kind_t kind;
    };

    u8 type_;
    const full_table* queen_table_;
    const full_table* rook_table_;
    std::vector<s_outcome> outcome_ = std::vector<s_outcome>(full_table_size);
    std::vector<u8> open_moves_ = std::vector<u8>(full_table_size);  // moves inside the table still unresolved
    std::vector<u8> may_lose_ = std::vector<u8>(full_table_size);    // no exit wins or draws
    std::vector<u8> loss_floor_ = std::vector<u8>(full_table_size);  // a loss comes no sooner (slowest losing exit)
    std::vector<std::vector<s_pending>> buckets_;

    void schedule(u32 index, s_outcome::kind_t kind, int level) {
        const auto bucket = static_cast<std::size_t>(level);
        if (buckets_.size() <= bucket) buckets_.resize(bucket + 1);
        buckets_[bucket].push_back({index, kind});
    }

    // Calls visit(successor) for every legal move staying in the table and
    // exits.add for every move leaving it.
    template <class Visit>
    void for_each_move(const s_placement& p, Visit visit, s_exits& exits) const {
        const c_bitbord occupied = occupied_by(p);
        if (p.side == strong_side) {
            c_bitbord targets = king_attacks[p.strong_king].without(king_attacks[p.weak_king] | square_set(p.man));
            u8 to;
            while (targets.pop_first(to)) visit(s_placement{weak_side, to, p.weak_king, p.man});
            if (type_ == pawn) {
                pawn_moves(p, occupied, visit, exits);
                return;
            }
            targets = man_attacks(type_, p.man, occupied).without(occupied);
            while (targets.pop_first(to)) visit(s_placement{weak_side, p.strong_king, p.weak_king, to});
            return;
        }
        const c_bitbord without_king = occupied.without(square_set(p.weak_king));
        const c_bitbord guarded = king_attacks[p.strong_king] | man_attacks(type_, p.man, without_king);
        c_bitbord targets = king_attacks[p.weak_king].without(guarded);
        u8 to;
        while (targets.pop_first(to)) {
            if (to == p.man)
                exits.add({s_outcome::draw, 0});  // bare kings
            else
                visit(s_placement{strong_side, p.strong_king, to, p.man});
        }
    }

    template <class Visit>
    void pawn_moves(const s_placement& p, c_bitbord occupied, Visit visit, s_exits& exits) const {
        const int one = p.man + pawn_step;
        if (occupied.has(one)) return;
        if (rank_of(one) == last_rank) {
            promotions(p, one, exits);
            return;
        }
        visit(s_placement{weak_side, p.strong_king, p.weak_king, one});
        const int two = one + pawn_step;
        if (rank_of(p.man) == second_rank && !occupied.has(two))
            visit(s_placement{weak_side, p.strong_king, p.weak_king, two});
    }

    void promotions(const s_placement& p, int to, s_exits& exits) const {
        const u32 after = full_index(weak_side, p.strong_king, p.weak_king, to);
        exits.add(outcome_of_byte((*queen_table_)[after]));
        exits.add(outcome_of_byte((*rook_table_)[after]));
        exits.add({s_outcome::draw, 0});  // a bishop or knight cannot mate
    }

    bool side_in_check(const s_placement& p) const {
        if (p.side == strong_side) return false;  // a king alone never gives check
        return man_attacks(type_, p.man, occupied_by(p)).has(p.weak_king);
    }

    void initialise() {
        for (u32 i = 0; i < full_table_size; ++i) {
            const s_placement p = placement_of(i);
            if (!legal(type_, p)) {
                outcome_[i] = {s_outcome::draw, 0};
                continue;
            }
            s_exits exits;
            int moves = 0;
            for_each_move(
                p, [&](const s_placement&) { ++moves; }, exits);
            open_moves_[i] = static_cast<u8>(moves);
            may_lose_[i] = exits.fastest_win < 0 && !exits.draw;
            loss_floor_[i] = static_cast<u8>(std::max(exits.slowest_loss, 0));
            if (exits.fastest_win >= 0) schedule(i, s_outcome::win, exits.fastest_win);
            if (moves > 0) continue;
            if (!exits.any()) {
                if (side_in_check(p))
                    schedule(i, s_outcome::loss, 0);
                else
                    outcome_[i] = {s_outcome::draw, 0};  // stalemate
            } else if (may_lose_[i]) {
                schedule(i, s_outcome::loss, loss_floor_[i]);
            } else if (exits.fastest_win < 0) {
                outcome_[i] = {s_outcome::draw, 0};
            }
        }
    }

    void resolve(s_pending pending, int level) {
        if (outcome_[pending.index].kind != s_outcome::unknown) return;
        outcome_[pending.index] = {pending.kind, level};
        for_each_predecessor(placement_of(pending.index), [&](u32 before) {
            if (outcome_[before].kind != s_outcome::unknown) return;
            if (pending.kind == s_outcome::loss) {
                schedule(before, s_outcome::win, level + 1);
            } else if (--open_moves_[before] == 0 && may_lose_[before]) {
                schedule(before, s_outcome::loss, std::max(level + 1, static_cast<int>(loss_floor_[before])));
            }
        });
    }

    // Every legal placement with a move inside the table leading to p.
    template <class Visit>
    void for_each_predecessor(const s_placement& p, Visit visit) const {
        const c_bitbord occupied = occupied_by(p);
        if (p.side == strong_side) {  // the weak king moved
            c_bitbord from = king_attacks[p.weak_king].without(occupied | king_attacks[p.strong_king]);
            u8 sq;
            while (from.pop_first(sq)) visit_if_legal(s_placement{weak_side, p.strong_king, sq, p.man}, visit);
            return;
        }
        c_bitbord from = king_attacks[p.strong_king].without(occupied | king_attacks[p.weak_king]);
        u8 sq;
        while (from.pop_first(sq)) visit_if_legal(s_placement{strong_side, sq, p.weak_king, p.man}, visit);
        if (type_ == pawn) {
            pawn_predecessors(p, occupied, visit);
            return;
        }
        // Piece moves are reversible: the man came from a square it reaches now.
        from = man_attacks(type_, p.man, occupied).without(occupied);
        while (from.pop_first(sq)) visit_if_legal(s_placement{strong_side, p.strong_king, p.weak_king, sq}, visit);
    }

    template <class Visit>
    void pawn_predecessors(const s_placement& p, c_bitbord occupied, Visit visit) const {
        const int one = p.man - pawn_step;
        if (rank_of(p.man) == second_rank || occupied.has(one)) return;
        visit_if_legal(s_placement{strong_side, p.strong_king, p.weak_king, one}, visit);
        const int two = one - pawn_step;
        if (rank_of(p.man) == fourth_rank && !occupied.has(two))
            visit_if_legal(s_placement{strong_side, p.strong_king, p.weak_king, two}, visit);
    }

    template <class Visit>
    void visit_if_legal(const s_placement& before, Visit visit) const {
        if (legal(type_, before)) visit(index_of(before));
    }
};

}  // namespace

full_table solve_piece_endgame(u8 man_type) { return c_solver(man_type, nullptr, nullptr).solve(); }

full_table solve_pawn_endgame(const full_table& queen_table, const full_table& rook_table) {
    return c_solver(pawn, &queen_table, &rook_table).solve();
}

std::vector<i8> pawn_file_bytes(const full_table& pawn_table, int file) {
    std::vector<i8> bytes(pawn_table_bytes, table_draw);
    for (int rank = second_rank; rank < last_rank; ++rank)
        for (int strong_king = 0; strong_king < 64; ++strong_king)
            for (int weak_king = 0; weak_king < 64; ++weak_king)
                for (int side = strong_side; side <= weak_side; ++side) {
                    const int man = make_square(file, rank);
                    bytes[pawn_table_offset(side, strong_king, weak_king, man)] =
                        pawn_table[full_index(side, strong_king, weak_king, man)];
                }
    return bytes;
}

std::vector<i8> piece_file_bytes(const full_table& piece_table) {
    std::vector<i8> bytes(piece_table_bytes, table_draw);
    for (int strong_king = 0; strong_king < 32; ++strong_king) {
        if (triangle_index[strong_king] == outside_triangle) continue;
        for (int man = 0; man < 64; ++man)
            for (int weak_king = 0; weak_king < 64; ++weak_king)
                for (int side = strong_side; side <= weak_side; ++side)
                    bytes[piece_table_offset(side, strong_king, weak_king, man)] =
                        piece_table[full_index(side, strong_king, weak_king, man)];
    }
    return bytes;
}
