// Every printed form of squares, moves, clocks, positions and the board.
#pragma once

#include <ostream>

#include "board/keuze_lijst.h"

std::ostream& print_square(std::ostream& os, Square sq);
std::ostream& print_long(std::ostream& os, const Move& m);
std::ostream& print_column(std::ostream& os, const Move& m);
std::ostream& print_short(std::ostream& os, const Move& m, const char* letters = notation_letters);
std::ostream& print_coordinate(std::ostream& os, const Move& m);
std::ostream& print_clock(std::ostream& os, u32 tenths);
std::ostream& print_board(std::ostream& os, const c_basis_stelling& state, bool display_flag);
std::ostream& print_placements(std::ostream& os, const c_basis_stelling& state);
// Style 1: long forms in columns of 10; style 0: column forms.
std::ostream& print_move_list(std::ostream& os, const c_keuze_lijst& list, int style);
// Sets the origin flags 0x80/0x40 of m; returns how many list moves of the
// same piece type go to the same square.
u8 mark_disambiguation(const Move* list, int count, Move& m);
