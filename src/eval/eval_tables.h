// Constant tables and weights of the static evaluation, in 1/128 pawn.
// Square tables are indexed a1 = 0 .. h8 = 63 and written rank 1 first.
#pragma once

#include "board/bitbord.h"

// clang-format off
// Knights and queens: closer to the centre reaches more squares.
constexpr i8 center_table[64] = {
    0, 1, 2, 3, 3, 2, 1, 0,
    1, 3, 4, 5, 5, 4, 3, 1,
    2, 4, 6, 7, 7, 6, 4, 2,
    3, 5, 7, 9, 9, 7, 5, 3,
    3, 5, 7, 9, 9, 7, 5, 3,
    2, 4, 6, 7, 7, 6, 4, 2,
    1, 3, 4, 5, 5, 4, 3, 1,
    0, 1, 2, 3, 3, 2, 1, 0,
};

// Scaled by the king-safety weight: a centre king is good only without enemy pieces.
constexpr i8 king_table[64] = {
    0, 0, 2, 3, 3, 2, 0, 0,
    0, 2, 3, 4, 4, 3, 2, 0,
    2, 3, 4, 5, 5, 4, 3, 2,
    3, 4, 5, 6, 6, 5, 4, 3,
    3, 4, 5, 6, 6, 5, 4, 3,
    2, 3, 4, 5, 5, 4, 3, 2,
    0, 2, 3, 4, 4, 3, 2, 0,
    0, 0, 2, 3, 3, 2, 0, 0,
};

// Long diagonals and the centre, not the rim beside the corners.
constexpr i8 bishop_table[64] = {
     1,  0, -2, -2, -2, -2,  0,  1,
     0,  1,  0, -1, -1,  0,  1,  0,
    -2,  0,  1,  1,  1,  1,  0, -2,
    -2, -1,  1,  2,  2,  1, -1, -2,
    -2, -1,  1,  2,  2,  1, -1, -2,
    -2,  0,  1,  1,  1,  1,  0, -2,
     0,  1,  0, -1, -1,  0,  1,  0,
     1,  0, -2, -2, -2, -2,  0,  1,
};

// Indexed by the square seen from the pawn's own side: centre pawns that have advanced.
constexpr i8 pawn_table[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 1, 2, 2, 1, 1, 0,
    0, 1, 2, 3, 3, 2, 1, 0,
    0, 1, 2, 3, 3, 2, 1, 0,
    0, 1, 2, 2, 2, 2, 1, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};
// clang-format on

// By relative rank 0..7 (rank 1 .. rank 8 seen from the pawn's side).
constexpr i8 passed_pawn_bonus[8] = {0, 2, 2, 4, 10, 20, 34, 0};

// By the number of own pawns on one file; a file holds at most six pawns of a colour.
constexpr i8 doubled_pawn_penalty[8] = {0, 10, 25, 40, 55, 70, 0, 0};

// By the opponent's piece units: with few enemy pieces the king should come out.
constexpr i8 king_safety_weight[12] = {5, 3, 1, -2, -5, -7, -9, -11, -12, -12, -12, -12};
// Promotions can give a side more than eleven units; the danger does not keep
// growing beyond a full set of pieces, so the table's last weight holds.
constexpr int largest_safety_units = 11;
constexpr i8 safety_weight(int opponent_units) {
    return king_safety_weight[opponent_units > largest_safety_units ? largest_safety_units : opponent_units];
}

constexpr int knight_center_weight = 5;
constexpr int queen_center_weight = 1;
constexpr int bishop_table_weight = 5;
constexpr int knight_base = 20;         // an off-centre knight is worth less than its material
constexpr int queen_center_offset = 4;  // a queen on a centre-value-4 square is neutral
constexpr int king_table_offset = 2;
constexpr int rook_threatened_penalty = 9;
constexpr int queen_threatened_penalty = 12;
constexpr int bishop_pair_bonus = 20;
constexpr int few_pawns_limit = 4;
constexpr int few_pawns_penalty = 100;  // halved for every pawn still on the board
constexpr int blocked_centre_penalty = 20;
constexpr int exchange_units_base = 10;  // piece units at which the exchange term vanishes
constexpr int exchange_balance_limit = 2;
constexpr int exchange_weight = 8;
constexpr int shelter_guard_count = 2;  // king neighbours wanted around a threatened king
constexpr int diagonal_freedom_scale = 12;

// Pawn terms.
constexpr int pawn_table_weight = 4;
constexpr int lone_pawn_open_penalty = 12;    // no supporter and no enemy pawn in front
constexpr int lone_pawn_blocked_penalty = 8;  // no supporter, enemy pawn in front
constexpr int supported_passer_bonus = 5;
constexpr int supported_passer_rank = 3;  // relative rank 4 and beyond, counted from 0
constexpr int passer_factor = 3;

// Rook terms.
constexpr int rook_half_open = 5;
constexpr int rook_open = 15;
constexpr int rook_weak_pawn_ahead = 10;
constexpr int rook_near_king_file = 10;
constexpr int rook_near_king_rank = 10;
constexpr int rook_base = 10;
constexpr int rook_trapped_penalty = 25;

// Squares and files.
constexpr u64 file_bits(int file) { return file_a_bits << file; }
constexpr u64 rank_bits(int rank) { return u64{0xFF} << (8 * rank); }
constexpr u64 inner_files_bits = ~(file_bits(0) | file_bits(7));  // files b-g
constexpr int queenside_last_file = 3;                            // files a-d
constexpr int mirror_ranks = 56;                                  // sq ^ 56 mirrors the rank
constexpr Square sq_d2 = 11, sq_e2 = 12, sq_d3 = 19, sq_e3 = 20;
constexpr Square sq_d6 = 43, sq_e6 = 44, sq_d7 = 51, sq_e7 = 52;
