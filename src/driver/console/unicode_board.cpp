#include "driver/console/unicode_board.h"

#include <cstring>

#include "notation/print.h"

namespace {

// By Piece code (colour × 8 + type), as the display letters.
constexpr const char* symbols[16] = {"?", "\u2659", "\u2658", "\u2657", "\u2656", "\u2655", "\u2654", "?",
                                     "?", "\u265F", "\u265E", "\u265D", "\u265C", "\u265B", "\u265A", "?"};

// Black symbols on a light grey or a green square, as on a club board.
constexpr char light_square_colour[] = "\033[30;47m";
constexpr char dark_square_colour[] = "\033[30;42m";
constexpr char no_colour[] = "\033[0m";

bool is_dark(int file, int rank) { return (rank + file) % 2 == 0; }

void print_square_cell(std::ostream& os, Piece p, bool dark, bool colour) {
    const char* shade = dark && !colour ? ":" : " ";
    if (colour) os << (dark ? dark_square_colour : light_square_colour);
    os << shade << (p == empty ? shade : symbols[p & 15]) << shade;
    if (colour) os << no_colour;
    os << '|';
}

}  // namespace

bool colour_allowed(const char* no_color, const char* term) {
    if (no_color != nullptr && *no_color != 0) return false;
    return term != nullptr && *term != 0 && std::strcmp(term, "dumb") != 0;
}

std::ostream& print_unicode_board(std::ostream& os, const c_basis_stelling& state, bool colour) {
    os << std::endl << board_frame_line << std::endl;
    for (int rank = 7; rank >= 0; --rank) {
        os << static_cast<char>('1' + rank) << " |";
        for (int file = 0; file < 8; ++file)
            print_square_cell(os, state.board[make_square(file, rank)], is_dark(file, rank), colour);
        os << std::endl << board_frame_line << std::endl;
    }
    return os << board_file_line << std::endl;
}
