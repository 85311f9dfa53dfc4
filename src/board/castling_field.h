// The castling field of a FEN: KQkq for the outermost rooks, file letters
// (X-FEN and Shredder-FEN) for any castling rook, as Chess960 needs.
#pragma once

#include <string>

#include "board/basis_stelling.h"

// Sets the moved bits of the kings and first-rank rooks from the field, the
// rest of the board already read: a king and rook with a right stay unmoved,
// every other one there is marked moved. A right without a rook on its side,
// or without its king on the first rank, is refused and error says why.
bool read_castling_field(const std::string& field, c_basis_stelling& out, std::string& error);

// Some castling right needs the Chess960 rule: its king is off the e-file or
// its rook off the a- and h-files.
bool has_chess960_castling(const c_basis_stelling& state);

// The castling rights the unmoved kings and rooks still have, in X-FEN: K or
// Q for the outermost rook on its side, the file's letter for an inner one;
// "-" when there is none.
std::string castling_field_text(const c_basis_stelling& state);
