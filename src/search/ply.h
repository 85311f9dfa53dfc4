// The record of one ply of the node search: the move list and everything a
// recursive search would keep on its call stack.
#pragma once

#include "search/search_list.h"

// Ply 0 is never searched, the root is ply 1 and no move is played beyond ply 30.
constexpr int ply_count = 32;
constexpr u8 root_ply = 1;
constexpr u8 deepest_ply = 30;

// The widest root window: beyond it lie only mate scores.
constexpr s_score widest_lower{-149, 0}, widest_upper{149, 0};

// Scores of ply p are seen from the side to move at ply p + 1.
struct s_ply : s_move_list {
    s_result result;  // the move being tried, or just scored
    s_result best;    // best so far; no_score before the first
    s_score lower;
    s_score upper;
    Move pv[ply_count];  // pv[p] this node's best move, then the continuation up to its end marker
    move_key killer;
    u8 depth = 0;  // plies up to which moves are searched full-width
    u8 best_index = no_index;
};

// A principal variation ends at the first move whose from square is off the board.
inline void end_pv(Move* pv, int k) { pv[k].from = no_square; }
constexpr bool ends_pv(const Move& m) { return m.from >= square_count; }
