// Positions of self-play games labelled with the game's result, the data an
// evaluation's weights are tuned from. Only quiet positions are kept: those
// whose outcome the static evaluation should explain without a search.
#pragma once

#include <string>
#include <vector>

#include "board/stelling.h"

// Plies after the opening before positions are kept: the random opening's
// traces are still on the board.
constexpr int tuning_skipped_plies = 8;

// The kept positions of one game, written once its result is known.
class c_tuning_game {
public:
    // The position before the move played from it, ply counted from the end of
    // the opening; mate_seen once a search of the game has found a mate score.
    // Positions in check, before a capture or promotion, in the first plies or
    // after a mate was seen are left out.
    void position_played(const c_stelling& pos, const Move& played, int ply, bool mate_seen);

    int count() const { return static_cast<int>(fens.size()); }
    // One line "FEN;RESULT" for each kept position; the result 1.0, 0.5 or 0.0
    // from white's view.
    std::string lines(double white_score) const;

private:
    std::vector<std::string> fens;
};
