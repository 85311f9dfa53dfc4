// Sizes, names and byte offsets of the endgame table files, and the meaning
// of their values; shared by the probe and our table generator.
#pragma once

#include "board/types.h"
#include "endgame/symmetry.h"

// Material classes: the men besides the two kings.
enum : int {
    class_bare = 0,
    class_pawn_a = 1,  // pawn on the a- or h-file
    class_pawn_b = 2,
    class_pawn_c = 3,
    class_pawn_d = 4,  // pawn on the d- or e-file
    class_knight = 5,
    class_bishop = 6,
    class_rook = 7,
    class_queen = 8,
};
constexpr int endgame_class_count = 9;

extern const char* const endgame_table_name[endgame_class_count];
extern const u32 endgame_table_size[endgame_class_count];

constexpr int pawn_rank_blocks = 6;  // a pawn stands on ranks 2..7
constexpr u32 pawn_table_bytes = 2 * 64 * 64 * pawn_rank_blocks;
constexpr u32 piece_table_bytes = 2 * 64 * 64 * triangle_size;

// Squares after normalisation: the strong side is white, and for pawns the
// pawn stands on files a-d; side 0 when the strong side is to move.
constexpr u32 pawn_table_offset(int side, int strong_king, int weak_king, int pawn_square) {
    return static_cast<u32>(side + 2 * (weak_king + 64 * (strong_king + 64 * (rank_of(pawn_square) - 1))));
}
// The strong king already inside the triangle.
constexpr u32 piece_table_offset(int side, int strong_king, int weak_king, int piece_square) {
    return static_cast<u32>(side + 2 * (weak_king + 64 * (piece_square + 64 * triangle_index[strong_king])));
}

// Byte values, from the side to move's view.
constexpr i8 table_draw = 0;
constexpr int table_win_base = 128;    // win: mates in 128 - v moves
constexpr int table_loss_base = -127;  // loss: mated after v + 127 own moves
constexpr int table_decided = 64;      // |v| from 64 on is a decided game
constexpr i8 table_no_information = -128;

constexpr i8 win_in_moves(int moves) { return static_cast<i8>(table_win_base - moves); }
constexpr i8 loss_after_moves(int moves) { return static_cast<i8>(table_loss_base + moves); }
constexpr bool is_table_win(i8 v) { return v >= table_decided; }
constexpr bool is_table_loss(i8 v) { return v <= -table_decided && v != table_no_information; }
constexpr int win_moves(i8 v) { return table_win_base - v; }
constexpr int loss_moves(i8 v) { return v - table_loss_base; }
