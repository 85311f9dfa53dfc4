// The 960 start positions of Chess960 by their standard number (0-959):
// bishops, queen and knights placed by the digits of the number, the rooks
// and the king between them on the squares left. Number 518 is the standard
// start position.
#pragma once

#include "board/basis_stelling.h"

constexpr int chess960_count = 960;
constexpr int chess960_standard_number = 518;

// The first rank of start position number (0-959), white's pieces as types, a file first.
void chess960_back_rank(int number, u8 (&types)[8]);

// Start position number (0-959), white to move, nothing moved: every rook
// beside the king may castle.
c_basis_stelling chess960_start(int number);
