// Tables of king and pawn, rook or queen against king: exact results for
// positions with the two kings and at most one other man.
#pragma once

#include <ostream>
#include <string>

#include "board/stelling.h"
#include "endgame/table_layout.h"

// Loaded tables by material class; none where the class needs no file.
extern i8* endgame_table[endgame_class_count];
// True only when every table was allocated and read completely.
extern bool endgame_tables_ok;

// Reads the six ".ed" files from the working directory, announcing each
// opened file with "< " on the announce stream. One missing or short file
// switches every probe off.
bool load_endgame_tables(std::ostream& announce);
// The same from another folder (an empty name is the working directory).
bool load_endgame_tables_from(const std::string& directory, std::ostream& announce);
// The class's file read whole into its buffer.
bool load_endgame_table(int table_class, const std::string& directory, std::ostream& announce);
void free_endgame_tables();

// Kings and the man of a position with at most one man besides the kings.
struct s_endgame_men {
    int table_class = class_bare;
    Square white_king = no_square;
    Square black_king = no_square;
    Square man = no_square;
    Piece man_piece = empty;
};
// False with more than one man, or without exactly one king of each colour.
bool classify_endgame(const c_basis_stelling& position, s_endgame_men& men);

// Makes the weak side the strong one: squares mirrored rank-wise, kings
// exchanged, the side to move inverted.
void flip_colours(Square& strong_king, Square& weak_king, Square& man, int& side);

// Draw answers: bare kings and lone minor pieces by the real side to move,
// table draws by the normalised side index.
constexpr i8 bare_draw_value[2] = {1, -1};
constexpr i8 table_draw_value[2] = {63, -63};

// Signed table byte for the side to move; 0 means no information.
i8 probe_endgame(const c_stelling& position);
