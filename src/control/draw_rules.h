// The rules that end a game drawn while moves are still legal: threefold
// repetition, fifty moves without a capture or a pawn move, and material
// with which neither side can mate.
#pragma once

#include "game/game_record.h"

enum class e_draw_rule : u8 { none, repetition, fifty_moves, insufficient_material };

// Fifty moves of each side.
constexpr int fifty_move_limit = 100;

// The draw rule on material: kings alone, a single knight or bishop, or any
// number of bishops all on squares of one colour, with which no sequence of
// moves can mate.
bool mate_impossible(const c_basis_stelling& state);

// Half-moves since the last capture or pawn move; when none was played since
// the start position, those the start position brought with it are added.
int half_moves_since_progress(const c_partij& game, int start_half_moves);

// How often the position on the board has stood there since the last capture
// or pawn move, this time included: the same pieces on the same squares, the
// same side to move, the same castling rights and the same en-passant capture.
int repetition_count(const c_partij& game);

// The first rule that ends the game in the position on the board.
e_draw_rule draw_by_rule(const c_partij& game, int start_half_moves);
