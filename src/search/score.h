// Score pairs (pawns and 1/128 pawn or a mate distance), result kinds and
// the incremental material record of the search.
#pragma once

#include "board/basis_stelling.h"
#include "game/units.h"

struct s_score {
    i16 major = 0;  // pawns; +-200 mate; 201 = no score yet
    i16 minor = 0;  // 1/128 pawn, or the mate distance in plies
};

constexpr i16 minor_per_pawn = units_per_pawn;
// The largest positional part an evaluation can add to the material, either way.
constexpr i32 largest_minor = 255;

constexpr i16 mate_major = 200;
constexpr i16 no_score_major = 201;
constexpr s_score no_score{no_score_major, 0};
constexpr s_score even_score{0, 0};  // a draw

// Every comparison of scores compares these keys.
constexpr i16 score_key(s_score s) { return static_cast<i16>(static_cast<u16>(s.major * minor_per_pawn + s.minor)); }

// The same score seen by the other side; mate scores move one ply further from 0.
constexpr s_score negate_score(s_score s) {
    if (s.major > mate_major) return no_score;
    if (s.major == mate_major || s.major == -mate_major) {
        i16 minor = static_cast<i16>(s.minor >= 0 ? -s.minor - 1 : -s.minor + 1);
        return {static_cast<i16>(-s.major), minor};
    }
    return {static_cast<i16>(-s.major), static_cast<i16>(-s.minor)};
}

constexpr i32 kind_none = 0;
constexpr i32 kind_estimate = 1;   // a bound from material alone
constexpr i32 kind_evaluated = 2;  // static evaluation or backed up by search
constexpr i32 kind_exact = 3;      // game-theoretic value

struct s_result {
    s_score score;
    i32 kind = kind_none;
};

// Pawns by piece type for the material balance: the king is never taken, and
// index 7, the en-passant marker, gains a pawn.
constexpr i16 material_value[8] = {0,
                                   piece_value_units[pawn],
                                   piece_value_units[knight],
                                   piece_value_units[bishop],
                                   piece_value_units[rook],
                                   piece_value_units[queen],
                                   0,
                                   piece_value_units[pawn]};

struct s_material {
    i16 balance = 0;   // side to move minus the other side, in pawns
    u8 count[2] = {};  // men of each colour, kings and pawns included
};

s_material material_init(const c_basis_stelling& state);

// Before the move is played, with the colour that plays it.
inline void material_make(s_material& m, Color mover, const Move& move) {
    const u8 captured = move.captured_type();
    if (captured != empty) {
        m.balance = static_cast<i16>(m.balance + material_value[captured]);
        --m.count[mover ^ 1];
    }
    if (move.is_promotion())
        m.balance = static_cast<i16>(m.balance + material_value[move.promoted_type()] - material_value[pawn]);
    m.balance = static_cast<i16>(-m.balance);
}

// The exact inverse, with the colour that had played the move.
inline void material_unmake(s_material& m, Color mover, const Move& move) {
    m.balance = static_cast<i16>(-m.balance);
    const u8 captured = move.captured_type();
    if (captured != empty) {
        m.balance = static_cast<i16>(m.balance - material_value[captured]);
        ++m.count[mover ^ 1];
    }
    if (move.is_promotion())
        m.balance = static_cast<i16>(m.balance - (material_value[move.promoted_type()] - material_value[pawn]));
}

// The leaf shortcut: material the search scores as a draw without evaluating
// the position, bare kings or a lone knight or bishop beside them. It is not
// the rule that ends a game drawn (mate_impossible, which the controller
// applies), only a cheap test on the counts the search keeps.
inline bool material_scores_as_draw(const s_material& m) {
    int men = m.count[0] + m.count[1];
    return men == 2 || (men == 3 && (m.balance == material_value[knight] || m.balance == -material_value[knight]));
}
