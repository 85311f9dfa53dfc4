// The opening book in memory: lines of moves from the start position, sorted
// so that the lines agreeing with a game stand together in one range.
#pragma once

#include "board/types.h"
#include "notation/parse.h"

constexpr int book_slots = 16;  // per line: at most 15 plies, the last slot always empty
constexpr int book_max_plies = book_slots - 1;
constexpr int book_capacity = 200;  // lines in the table
constexpr int book_max_lines = book_capacity - 1;
constexpr u8 book_empty_origin = 255;
constexpr u8 book_avoid_bit = 0x80;  // followed when the opponent plays it, never chosen
constexpr u8 book_square_mask = 0x3F;

struct s_book_move {
    u8 origin = book_empty_origin;  // square in bits 0-5, avoid mark in bit 7; 255 = empty slot
    u8 destination = 0;             // 0 in an empty slot

    constexpr bool empty() const { return origin == book_empty_origin; }
    constexpr bool avoid() const { return !empty() && (origin & book_avoid_bit); }
    constexpr Square from() const { return origin & book_square_mask; }
};
static_assert(sizeof(s_book_move) == 2);

struct s_book_line {
    s_book_move slot[book_slots];  // ply 1 in slot 0
};
static_assert(sizeof(s_book_line) == 32);

// Sort key of a move: origin without the avoid mark, then destination. An
// empty slot sorts after every move except h8-a1.
constexpr u16 book_key(u8 origin, u8 destination) {
    return static_cast<u16>((origin & book_square_mask) * 64 + destination);
}
constexpr u16 book_key(const s_book_move& m) { return book_key(m.origin, m.destination); }

// The move of a book slot as a parsed move that fits exactly one legal move:
// any piece from the origin to the destination, a queen when it promotes.
constexpr ParsedMove exact_parsed_move(const s_book_move& m) {
    return ParsedMove{any_piece, book_square_mask, m.from(), m.destination, no_promotion, 0};
}

extern s_book_line book_lines[book_capacity];
extern u16 book_line_count;  // lines 0 .. count - 1 are valid and sorted

// Empties every slot of every line (the count is left alone).
void clear_book();

// Order of two lines for qsort: the first slot whose keys differ decides.
int compare_book_lines(const void* a, const void* b);

// Narrows lo..hi, a range already agreeing on the plies before ply, to the
// lines whose move at ply is origin-destination; ply 0 starts from the whole
// book. False when no line has the move, or the range or ply is invalid.
bool book_narrow(u16& lo, u16& hi, int ply, u8 origin, u8 destination);
