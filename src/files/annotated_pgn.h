// PGN with annotations, as a game review writes it: a comment before the
// moves, and for each move a numeric annotation glyph ($2), a comment and a
// variation (the moves that could have been played instead).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "files/game_file.h"

struct s_move_annotation {
    int nag = 0;                  // 0: none
    std::string comment;          // without its braces; empty: none
    std::vector<Move> instead;    // a variation from the position before the move; empty: none
    std::string instead_comment;  // after the variation's first move
};

struct s_annotated_game {
    const c_notatie* record = nullptr;
    int result_code = result_none;
    s_pgn_tags tags;
    std::string comment;                   // before the first move
    std::vector<s_move_annotation> moves;  // by move, from the first; may be shorter than the game
    std::string end_comment;               // after the last move, with its own comment
};

// The tags, the game comment, the moves with their annotations in lines of at
// most 80 characters, the result, and an empty line. Moves of a variation are
// written as moves of its position, with their checks and mates.
std::ostream& write_annotated_pgn(std::ostream& os, const s_annotated_game& game);
