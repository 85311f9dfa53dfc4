// A game review in words: the evaluation as PGN's "[%eval]" command, each
// move's class as its glyph and name, the summary of each side, and the
// whole review as annotations of the game's PGN.
#pragma once

#include <ostream>
#include <string>

#include "control/game_review.h"
#include "files/annotated_pgn.h"

// "0.35", "-1.20", "#3", "#-2"; empty for a game over on the board.
std::string evaluation_text(const s_evaluation& e);
// The glyph's number ($6, $2, $4) and the class's name.
int class_nag(e_move_class verdict);
const char* class_name(e_move_class verdict);
// "White: average loss 23 centipawns, 1 inaccuracy, 0 mistakes, 1 blunder".
std::string side_summary_text(const s_side_summary& side, Color c);
// The moves of a short line in standard algebraic notation, from the
// position after the record's first moves.
std::string line_text(const c_notatie& game, int moves_before, const Move* line, int length);

// Why a review ended before the game did, for its last comment.
struct s_review_end {
    bool interrupted = false;          // Ctrl-C
    const s_read_game* cut = nullptr;  // the game met a move that is not legal
};

// The game with the review's annotations: a summary before the moves, the
// evaluation after each move reviewed, the class's glyph, and for a mistake
// or a blunder the better move's line as a variation.
s_annotated_game annotated_review(const c_notatie& game, int result_code, const s_pgn_tags& tags,
                                  const s_game_review& review, const s_review_end& end);
