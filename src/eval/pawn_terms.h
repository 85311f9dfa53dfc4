// Pawn-structure facts as square sets, and the score of a single pawn.
#pragma once

#include "board/attacks.h"
#include "eval/eval_tables.h"

constexpr int forward_step(Color k) { return k == white ? 8 : -8; }
constexpr int relative_rank(Color k, int sq) { return k == white ? rank_of(sq) : last_rank - rank_of(sq); }

// What the pawns of both colours say about every square, worked out once per
// evaluation so that each piece and pawn term is a bit test.
struct s_pawn_sets {
    c_bitbord attacks[2];        // squares a pawn of the colour attacks: a man of that colour there is protected
    c_bitbord threatened[2];     // a man of the colour there is attacked by an enemy pawn, now or after one step
    c_bitbord supported[2];      // a pawn of the colour there has an own pawn beside it or defending it or its rear
    c_bitbord front_closed[2];   // an enemy pawn stands ahead on the file, seen from the colour
    c_bitbord beside_closed[2];  // an enemy pawn stands ahead on a neighbouring file
};

s_pawn_sets pawn_sets_of(const c_stelling& pos);

// A pawn of k defends sq.
inline bool pawn_protected(const s_pawn_sets& sets, Color k, int sq) { return sets.attacks[k].has(sq); }

// An enemy pawn attacks sq or can attack it after a single step; an own pawn
// two files away on sq's rank could take the advancing pawn, so that side is
// left out.
inline bool pawn_threatened(const s_pawn_sets& sets, Color k, int sq) { return sets.threatened[k].has(sq); }

// Table value, support, and the passed-pawn bonus of k's pawn on sq.
i16 evaluate_pawn(const c_stelling& pos, const s_pawn_sets& sets, Color k, int sq);

// evaluate_pawn summed over k's pawns, each halved on an edge file. Only the
// passed pawns are scored one by one; the rest is counted in sets.
int pawn_terms_sum(const c_stelling& pos, const s_pawn_sets& sets, Color k);

// Doubled pawns of one colour, and worse when the file's pawns are isolated as well.
int doubled_pawns(c_bitbord pawns);
