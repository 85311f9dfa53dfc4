// Every printed form of squares, moves, clocks, positions and the board.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "board/keuze_lijst.h"

std::ostream& print_square(std::ostream& os, Square sq);
std::ostream& print_long(std::ostream& os, const Move& m);
std::ostream& print_column(std::ostream& os, const Move& m);
std::ostream& print_short(std::ostream& os, const Move& m, const char* letters = notation_letters);
// The coordinate form, the one printer of squares-only moves. As the protocol
// replies show it: an upper-case promotion letter, or a blank in its place
// ('e2e4 ', e7e8Q). Plain: a lower-case letter and no blank (e2e4, e7e8q), for
// tools, tests and messages.
enum class e_coordinate_form : u8 { protocol, plain };
// A line of moves from a position in standard algebraic notation, one blank
// between moves and none after the last: letters, disambiguation, check and
// mate marks worked out from the position. Stops at a move that is not legal there.
std::ostream& print_standard_line(std::ostream& os, const c_stelling& start, const Move* line, int count);
std::ostream& print_coordinate(std::ostream& os, const Move& m, e_coordinate_form form = e_coordinate_form::protocol);
std::string coordinate_text(const Move& m);
// The same with castling written as the king taking its own rook (e1h1), as
// Chess960 has it, when rook_capture_castling is set.
std::string coordinate_text(const Move& m, bool rook_capture_castling);
// Castling as the king taking its own rook; any other move as it is.
Move castling_as_rook_capture(const Move& m);
std::string square_text(int sq);
std::ostream& print_clock(std::ostream& os, u32 tenths);
// The board picture's frame between the ranks, and its file letters under it.
constexpr char board_frame_line[] = "  +---+---+---+---+---+---+---+---+";
constexpr char board_file_line[] = "    a   b   c   d   e   f   g   h";
std::ostream& print_board(std::ostream& os, const c_basis_stelling& state, bool display_flag);
std::ostream& print_placements(std::ostream& os, const c_basis_stelling& state);
// Style 1: long forms in columns of 10; style 0: column forms.
std::ostream& print_move_list(std::ostream& os, const c_keuze_lijst& list, int style);
// Sets the origin flags 0x80/0x40 of m; returns how many list moves of the
// same piece type go to the same square. Everything recorded is marked here;
// the search marks its own lists more cheaply (two knights or two rooks only)
// because its marks only ever show in its thinking lines.
u8 mark_disambiguation(const Move* list, int count, Move& m);

// The legal move that coordinate text names exactly: from and to square, and
// for a promotion its lower-case letter (e7e8n); castling is the king's move
// (e1g1) or the king taking its own rook (e1h1), as Chess960 writes it. False
// when none does.
bool find_coordinate_move(const Move* legal, int count, std::string_view text, Move& out);
