// Positions in Forsyth-Edwards notation: the set-up positions of game files,
// tools and tests.
#pragma once

#include <string>

#include "board/basis_stelling.h"

// Reads placement, side to move, castling rights and the en-passant square;
// the two move counters may follow. Pieces off their start squares get their
// moved bits, and so do the king and rooks of a missing castling right; the
// castling field may name the rooks' files (X-FEN, Shredder-FEN), and a right
// without its rook or its king on the first rank is refused. On failure error
// names what is wrong.
bool read_fen(const std::string& fen, c_basis_stelling& out, std::string& error);
// The same, with the half-moves since the last capture or pawn move (0 when
// the counters are left out).
bool read_fen(const std::string& fen, c_basis_stelling& out, std::string& error, int& half_moves);

// Why read_checked_fen refused a FEN.
enum class e_fen_refusal : u8 { none, bad_text, illegal_position };

// The way in for a FEN from a GUI, a file or a tool: read, then checked that
// the position could arise in a game. On refusal out and half_moves keep
// their values; for bad_text error names what is wrong.
e_fen_refusal read_checked_fen(const std::string& fen, c_basis_stelling& out, int& half_moves, std::string& error);

// The position as FEN, move counters 0 and 1. A castling right is written
// when the king and that rook stand unmoved on their first rank, in X-FEN;
// the en-passant square when the position has one.
std::string fen_text(const c_basis_stelling& state);
