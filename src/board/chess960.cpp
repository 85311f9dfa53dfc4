#include "board/chess960.h"

#include <cassert>

namespace {

// The knights' two squares among the five left, by the last digit (0-9).
constexpr int knight_places[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

// Puts type on the index-th empty file (counted from a).
void put_on_empty(u8 (&types)[8], int index, u8 type) {
    for (int f = 0; f <= last_file; ++f) {
        if (types[f] != empty) continue;
        if (index-- == 0) {
            types[f] = type;
            return;
        }
    }
}

}  // namespace

void chess960_back_rank(int number, u8 (&types)[8]) {
    assert(number >= 0 && number < chess960_count);
    for (u8& t : types) t = empty;
    types[2 * (number % 4) + 1] = bishop;  // the light-squared bishop: b, d, f or h
    number /= 4;
    types[2 * (number % 4)] = bishop;  // the dark-squared one: a, c, e or g
    number /= 4;
    put_on_empty(types, number % 6, queen);
    number /= 6;
    // The second knight's index counts the squares left after the first.
    put_on_empty(types, knight_places[number][0], knight);
    put_on_empty(types, knight_places[number][1] - 1, knight);
    put_on_empty(types, 0, rook);
    put_on_empty(types, 0, king);
    put_on_empty(types, 0, rook);
}

c_basis_stelling chess960_start(int number) {
    u8 types[8];
    chess960_back_rank(number, types);
    c_basis_stelling start;
    for (int f = 0; f <= last_file; ++f) {
        start.board[make_square(f, first_rank)] = make_piece(white, types[f]);
        start.board[make_square(f, 1)] = make_piece(white, pawn);
        start.board[make_square(f, 6)] = make_piece(black, pawn);
        start.board[make_square(f, last_rank)] = make_piece(black, types[f]);
    }
    return start;
}
