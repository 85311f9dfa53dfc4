// Our endgame table generator: exact distance to mate for king and one man
// (the strong side, white) against the lone king, by retrograde analysis
// over every placement of the three men.
#pragma once

#include <vector>

#include "board/types.h"

// One byte per placement, values as in the table files; entries of
// impossible placements hold 0.
using full_table = std::vector<i8>;
constexpr u32 full_table_size = 2 * 64 * 64 * 64;
constexpr u32 full_index(int side, int strong_king, int weak_king, int man) {
    return static_cast<u32>(side + 2 * (weak_king + 64 * (strong_king + 64 * man)));
}

// King and knight, bishop, rook or queen against king.
full_table solve_piece_endgame(u8 man_type);
// King and pawn against king; promotions are looked up in the queen and rook
// tables (knight and bishop promotions are draws).
full_table solve_pawn_endgame(const full_table& queen_table, const full_table& rook_table);

// The bytes of one file: a pawn table for the pawn on file (0..3), or a
// piece table with the strong king in the triangle.
std::vector<i8> pawn_file_bytes(const full_table& pawn_table, int file);
std::vector<i8> piece_file_bytes(const full_table& piece_table);
