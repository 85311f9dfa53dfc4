// Move text to moves: parsed backwards without a board, then matched
// against the legal moves.
#pragma once

#include "board/types.h"

// Text (at most 39 characters take part) and the backward read position.
struct ParseBuffer {
    char text[40] = {};
    i8 pos = 0;
};
static_assert(sizeof(ParseBuffer) == 41);

struct ParsedMove {
    u8 piece;        // 1..6, or 255 = any piece (origin given completely)
    u8 origin_mask;  // 0x38 rank named, 0x07 file named
    u8 origin_bits;
    u8 destination;
    u8 promotion;  // 2..5, or 255 = none
    u8 castling;   // 0 none, 1 kingside, 2 queenside
};
static_assert(sizeof(ParsedMove) == 6);

constexpr u8 any_piece = 255;
constexpr u8 no_promotion = 255;

// Copies at most 40 bytes of text into the buffer.
void set_parse_text(ParseBuffer& buffer, const char* text);

// 0 on success, -1 when the text is not a move.
int parse_move(ParseBuffer& buffer, ParsedMove& out);
// A placement of a position file (Ke1, e2): 0 on success, -1 on failure.
int parse_placement(ParseBuffer& buffer, u8& type, Square& square);
// True exactly when one of the moves fits; index is then its place.
bool match_move(const Move* moves, int count, const ParsedMove& parsed, int& index);
