// Attack tests on a c_stelling: who attacks a square, how cheaply, and which
// pieces stand alone between a slider and a king.
#pragma once

#include "board/slider_attacks.h"
#include "board/stelling.h"

constexpr i16 no_attacker_value = 20;

// Slider test: from and to share a line of the piece's kind with nothing between.
inline bool slider_attacks(const c_stelling& pos, int from, int to, u8 type) {
    int d = line_direction[from][to];
    if (d == no_direction || !slides_along[type][d]) return false;
    return (between_squares[from][to] & pos.occupied).empty();
}

// Does the piece standing on from (of its colour and type) attack to?
inline bool attacks_square(const c_stelling& pos, int from, int to) {
    Piece p = pos.board[from];
    switch (type_of(p)) {
        case pawn:
            return pawn_attacks[color_of(p)][from].has(to);
        case knight:
            return knight_attacks[from].has(to);
        case bishop:
        case rook:
        case queen:
            return slider_attacks(pos, from, to, type_of(p));
        case king:
            return king_attacks[from].has(to);
        default:
            return false;
    }
}

// Squares of all pieces of colour c that attack sq.
inline c_bitbord attackers(const c_stelling& pos, Color c, int sq) {
    const auto& pc = pos.by_piece[c];
    c_bitbord diagonal = pc[bishop] | pc[queen];
    c_bitbord straight = pc[rook] | pc[queen];
    c_bitbord found =
        (pawn_attacks[c ^ 1][sq] & pc[pawn]) | (knight_attacks[sq] & pc[knight]) | (king_attacks[sq] & pc[king]);
    if ((diagonal & diagonal_rays[sq]).any()) found |= bishop_targets(sq, pos.occupied) & diagonal;
    if ((straight & straight_rays[sq]).any()) found |= rook_targets(sq, pos.occupied) & straight;
    return found;
}

// Some piece of colour c attacks sq, sliders seeing through the given occupancy.
inline bool is_attacked(const c_stelling& pos, Color c, int sq, c_bitbord occupancy) {
    const auto& pc = pos.by_piece[c];
    if ((pawn_attacks[c ^ 1][sq] & pc[pawn]).any() || (knight_attacks[sq] & pc[knight]).any() ||
        (king_attacks[sq] & pc[king]).any())
        return true;
    c_bitbord diagonal = (pc[bishop] | pc[queen]) & diagonal_rays[sq];
    if (diagonal.any() && (bishop_targets(sq, occupancy) & diagonal).any()) return true;
    c_bitbord straight = (pc[rook] | pc[queen]) & straight_rays[sq];
    return straight.any() && (rook_targets(sq, occupancy) & straight).any();
}

inline bool is_attacked(const c_stelling& pos, Color c, int sq) { return is_attacked(pos, c, sq, pos.occupied); }

// Value of the cheapest piece of colour c attacking sq; 20 when none does.
inline i16 lowest_attacker_value(const c_stelling& pos, Color c, int sq) {
    c_bitbord a = attackers(pos, c, sq);
    if (a.empty()) return no_attacker_value;
    i16 best = no_attacker_value;
    for (u8 type = pawn; type <= king; ++type)
        if ((a & pos.by_piece[c][type]).any() && piece_value_units[type] < best) best = piece_value_units[type];
    return best;
}

// Pieces of blocker colour that stand alone between a slider of slider colour
// and the king of the other colour than the slider.
c_bitbord line_guards(const c_stelling& pos, Color slider_color, Color blocker_color);
