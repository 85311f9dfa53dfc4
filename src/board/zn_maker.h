// c_zn_maker: analyses a position once (checks, pins, discovered checks,
// attacked squares, checking squares) and hands each own piece's legal
// targets to emit, which derived makers implement.
#pragma once

#include "board/attacks.h"
#include "board/castling.h"

// Pseudo-targets of a pawn of colour c on sq (own pieces not yet removed).
inline c_bitbord pawn_targets(const c_stelling& pos, Color c, int sq) {
    c_bitbord t;
    const int step = c == white ? 8 : -8;
    const int ahead = sq + step;
    if (pos.board[ahead] == empty) {
        t.insert(ahead);
        if (rank_of(sq) == (c == white ? 1 : 6) && pos.board[ahead + step] == empty) t.insert(ahead + step);
    }
    return t | (pawn_attacks[c][sq] & pos.by_color[c ^ 1]);
}

class c_zn_maker {
public:
    c_stelling* position;
    c_bitbord attacked;
    c_bitbord pinned;
    c_bitbord discoverers;
    c_bitbord check_squares[6];
    c_bitbord evasion_mask;
    c_bitbord xray_mask;
    u8 checker_count = 0;
    u8 checker_square = no_square;

    // What generate_with does for a maker that knows its own type: build the
    // whole attacked set (a derived maker may read it), and call emit also for
    // pieces without targets. A maker that needs neither turns them off.
    static constexpr bool full_attack_map = true;
    static constexpr bool emits_empty_targets = true;

    explicit c_zn_maker(c_stelling* pos) : position(pos) {}
    virtual ~c_zn_maker() = default;

    // Hands every own piece's legal targets to emit, a1 first.
    void generate();
    void prepare();
    void find_checks();
    virtual void compute_attacked();
    // targets may be consumed; a move to a square of discovery uncovers check.
    virtual void emit(Square from, c_bitbord targets, c_bitbord discovery) = 0;

protected:
    // The generation body, for a derived maker that knows its own type.
    template <class Maker>
    void generate_with(Maker& maker);

private:
    template <class Maker>
    c_bitbord safe_king_targets(c_bitbord t) const;
};

// Squares attacked by colour c, slider rays stopping at any piece.
inline c_bitbord attacked_by(const c_stelling& pos, Color c) {
    const auto& pc = pos.by_piece[c];
    c_bitbord a;
    if (c == white) {
        c_bitbord p = pc[pawn];
        a = c_bitbord(((p.bits & ~file_a_bits) << 7) | ((p.bits & ~file_h_bits) << 9));
    } else {
        c_bitbord p = pc[pawn];
        a = c_bitbord(((p.bits & ~file_a_bits) >> 9) | ((p.bits & ~file_h_bits) >> 7));
    }
    u8 s;
    c_bitbord set = pc[knight];
    while (set.pop_first(s)) a |= knight_attacks[s];
    set = pc[bishop] | pc[queen];
    while (set.pop_first(s)) a |= bishop_targets(s, pos.occupied);
    set = pc[rook] | pc[queen];
    while (set.pop_first(s)) a |= rook_targets(s, pos.occupied);
    if (pos.king_square[c] != no_square) a |= king_attacks[pos.king_square[c]];
    return a;
}

inline void c_zn_maker::find_checks() {
    const c_stelling& pos = *position;
    const Color me = pos.side;
    const int k = pos.king_square[me];
    checker_count = 0;
    checker_square = no_square;
    evasion_mask = empty_bitbord;
    xray_mask = empty_bitbord;
    c_bitbord checkers = attackers(pos, me ^ 1, k);
    u8 s;
    while (checkers.pop_first(s)) {
        if (is_slider[type_of(pos.board[s])]) {
            int d = line_direction[s][k];
            evasion_mask = between_squares[s][k];
            if (next_square[d][k] != no_square) xray_mask.insert(next_square[d][k]);
            checker_square = s;
        } else if (checker_count == 0) {
            checker_square = s;
        }
        ++checker_count;
        evasion_mask.insert(s);
    }
}

inline void c_zn_maker::prepare() {
    find_checks();
    const c_stelling& pos = *position;
    const Color me = pos.side, op = me ^ 1;
    const int e = pos.king_square[op];
    check_squares[0] = empty_bitbord;
    check_squares[pawn] = pawn_attacks[op][e];
    check_squares[knight] = knight_attacks[e];
    check_squares[bishop] = bishop_targets(e, pos.occupied);
    check_squares[rook] = rook_targets(e, pos.occupied);
    check_squares[queen] = check_squares[bishop] | check_squares[rook];
    discoverers = line_guards(pos, me, me);
    pinned = line_guards(pos, op, me);
}

inline void c_zn_maker::compute_attacked() { attacked = attacked_by(*position, position->side ^ 1); }

// The king's targets that are not attacked; in check also off the line
// behind the king, which the attacked set cannot see past the king itself.
template <class Maker>
inline c_bitbord c_zn_maker::safe_king_targets(c_bitbord t) const {
    if constexpr (Maker::full_attack_map) {
        t = t.without(attacked);
        return checker_count > 0 ? t.without(xray_mask) : t;
    } else {
        // Each square tested alone with the king lifted off the board, so that
        // a checking slider covers the square behind it as well: the same set.
        const c_stelling& pos = *position;
        const int k = pos.king_square[pos.side];
        const c_bitbord without_king = pos.occupied.without(square_set(k));
        c_bitbord safe;
        u8 s;
        while (t.pop_first(s))
            if (!is_attacked(pos, pos.side ^ 1, s, without_king)) safe.insert(s);
        return safe;
    }
}

template <class Maker>
inline void c_zn_maker::generate_with(Maker& maker) {
    c_stelling& pos = *position;
    const Color me = pos.side, op = me ^ 1;
    const int k = pos.king_square[me], e = pos.king_square[op];
    prepare();
    if constexpr (Maker::full_attack_map) maker.compute_attacked();
    const c_bitbord own_mask = (~pos.by_color[me]).without(square_set(e));
    auto discovery_for = [&](int s) { return discoverers.has(s) ? ~ray[e][line_direction[e][s]] : empty_bitbord; };
    // Forced inline: with the list's emit inside it grows past what the
    // compiler inlines by itself, and a call per piece costs more than the copy.
    auto hand_out = [&](int s, c_bitbord t) __attribute__((always_inline)) {
        if (Maker::emits_empty_targets || t.any()) maker.emit(static_cast<Square>(s), t, discovery_for(s));
    };

    if (checker_count >= 2) {
        hand_out(k, safe_king_targets<Maker>(king_attacks[k] & own_mask));
        return;
    }

    int ep_pawn = no_square, ep_west = no_square, ep_east = no_square;
    // A stray en-passant square on the edge rank has no pawn beyond it.
    if (pos.en_passant < 64) ep_pawn = next_square[pawn_forward_direction[op]][pos.en_passant];
    if (ep_pawn != no_square) {
        ep_west = next_square[west][ep_pawn];
        ep_east = next_square[east][ep_pawn];
    }

    // The targets are worked out kind by kind, as a branch on each piece's
    // kind is mispredicted often, and handed out in square order.
    c_bitbord targets[64];
    const c_bitbord allowed = checker_count > 0 ? own_mask & evasion_mask : own_mask;
    const auto& mine = pos.by_piece[me];
    auto each = [&](c_bitbord set, auto targets_from) __attribute__((always_inline)) {
        u8 s;
        while (set.pop_first(s)) {
            c_bitbord t = targets_from(s) & allowed;
            if (pinned.has(s)) t &= ray[k][line_direction[k][s]];
            targets[s] = t;
        }
    };
    each(mine[pawn], [&](int s) { return pawn_targets(pos, me, s); });
    each(mine[knight], [&](int s) { return knight_attacks[s]; });
    each(mine[bishop], [&](int s) { return bishop_targets(s, pos.occupied); });
    each(mine[rook], [&](int s) { return rook_targets(s, pos.occupied); });
    each(mine[queen], [&](int s) { return queen_targets(s, pos.occupied); });
    targets[k] = safe_king_targets<Maker>(king_attacks[k] & own_mask) | castling_targets(pos, checker_count > 0);
    // An en-passant capture is handed out past the pin and check masks.
    const int ep_takers[2] = {ep_west, ep_east};
    for (int s : ep_takers)
        if (s != no_square && pos.board[s] == make_piece(me, pawn)) targets[s].insert(pos.en_passant);

    c_bitbord own = pos.by_color[me];
    u8 s;
    while (own.pop_first(s)) hand_out(s, targets[s]);
}

inline void c_zn_maker::generate() { generate_with(*this); }
