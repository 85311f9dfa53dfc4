// A game review: every position of a game analysed by the strong player at
// full strength, each move given the expected score it lost and a class,
// and for each side the average loss and the count of each class. It reports
// data; the front ends word it (PGN comments, a graph, the console).
#pragma once

#include <vector>

#include "control/expected_score.h"
#include "control/position_analysis.h"

struct s_reviewed_move {
    Move played;
    s_evaluation before;  // of the position the move was played in
    s_evaluation after;   // of the position it led to
    double loss = 0;      // expected score given away, from the mover's side
    int centipawn_loss = 0;
    e_move_class verdict = e_move_class::none;
    bool forced = false;       // the only legal move: never marked
    bool best_played = false;  // the move the analysis would have played
    s_analysis better;         // the analysis of the position before the move
};

struct s_side_summary {
    int moves = 0;
    int average_centipawn_loss = 0;
    int counts[move_class_count] = {};  // by e_move_class
};

struct s_game_review {
    std::vector<s_reviewed_move> moves;  // the reviewed moves, from the first on
    int game_moves = 0;                  // all the game's moves, reviewed or not
    bool complete = false;               // false: stopped by the front end before the end
    s_side_summary sides[2];             // by Color
};

// Hears how far a review has come: after each position, the positions
// analysed in this game.
class c_review_listener {
public:
    virtual ~c_review_listener() = default;
    virtual void position_done(int /*done*/, int /*total*/) {}
};

// The positions a review of the game analyses: one before each move and the last.
int review_positions(const c_notatie& game);

// Reviews the record's moves; stop (Ctrl-C) ends it early with the moves
// reviewed so far.
s_game_review review_game(c_position_analyst& analyst, const c_notatie& game, c_search_stop* stop,
                          c_review_listener* listener);
