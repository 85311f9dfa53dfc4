// The eight symmetries of the board and the choice that brings the strong
// king into the triangle a1-d1-d4, which the table layout is built on.
#pragma once

#include "board/types.h"

constexpr int symmetry_count = 8;
enum : u8 {
    symmetry_identity = 0,
    symmetry_a1_h8 = 1,  // reflection in the a1-h8 diagonal
    symmetry_a8_h1 = 2,  // reflection in the a8-h1 diagonal
    symmetry_half_turn = 3,
    symmetry_quarter = 4,
    symmetry_quarter_back = 5,
    symmetry_ranks = 6,  // first and eighth rank exchanged
    symmetry_files = 7,  // a- and h-file exchanged
};

// symmetry[s][sq]: the image of sq under symmetry s; filled by build_symmetries.
extern u8 symmetry[symmetry_count][64];
void build_symmetries();

// The symmetry for each strong-king square (binding on the diagonal squares),
// written rank 1 first.
// clang-format off
inline constexpr u8 king_symmetry[64] = {
    0, 0, 0, 0, 7, 7, 7, 7,
    1, 0, 0, 0, 7, 7, 7, 5,
    1, 1, 0, 0, 7, 7, 5, 5,
    1, 1, 1, 0, 7, 5, 5, 5,
    4, 4, 4, 6, 2, 2, 2, 2,
    4, 4, 6, 6, 3, 2, 2, 2,
    4, 6, 6, 6, 3, 3, 2, 2,
    6, 6, 6, 6, 3, 3, 3, 2,
};
// clang-format on

// a1 0, b1 1, c1 2, d1 3, b2 4, c2 5, d2 6, c3 7, d3 8, d4 9; else 10.
constexpr int triangle_size = 10;
constexpr u8 outside_triangle = 10;
// clang-format off
inline constexpr u8 triangle_index[32] = {
    0,  1,  2,  3,  10, 10, 10, 10,
    10, 4,  5,  6,  10, 10, 10, 10,
    10, 10, 7,  8,  10, 10, 10, 10,
    10, 10, 10, 9,  10, 10, 10, 10,
};
// clang-format on
