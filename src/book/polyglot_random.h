// The table of random numbers a Polyglot book's keys are made of. Books are
// exchanged between programs, so the numbers are the format's own, not ours.
#pragma once

#include "board/types.h"

constexpr int polyglot_piece_randoms = 768;  // 12 kinds of piece on 64 squares
constexpr int polyglot_castling_offset = polyglot_piece_randoms;
constexpr int polyglot_en_passant_offset = polyglot_castling_offset + 4;
constexpr int polyglot_turn_offset = polyglot_en_passant_offset + 8;
constexpr int polyglot_random_count = polyglot_turn_offset + 1;

extern const u64 polyglot_random[polyglot_random_count];
