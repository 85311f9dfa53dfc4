#include "control/game_review.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

Color side_before_move(const c_notatie& game, int index) {
    return index % 2 == 0 ? game.side : static_cast<Color>(1 - game.side);
}

// The evaluation of every position of the game (one before each move and
// the last), as far as the review came before it was stopped.
struct s_positions_seen {
    std::vector<s_analysis> analyses;  // of the positions before the moves
    std::vector<s_evaluation> evaluations;
    std::vector<bool> known;
};

// A position with no legal move ends the game on the board: mated or stalemated.
s_evaluation final_evaluation(const c_partij& board) {
    if (board.position.side_in_check()) return mated_evaluation(board.position.side);
    s_evaluation drawn;
    drawn.final = true;
    return drawn;
}

// The positions' evaluations from the last back: a forced move's position
// has the evaluation of the position it leads to.
void fill_forced(const c_notatie& game, s_positions_seen& seen) {
    for (int i = static_cast<int>(seen.analyses.size()) - 1; i >= 0; --i) {
        if (!seen.analyses[static_cast<std::size_t>(i)].forced || !seen.known[static_cast<std::size_t>(i) + 1])
            continue;
        seen.evaluations[static_cast<std::size_t>(i)] =
            evaluation_before(seen.evaluations[static_cast<std::size_t>(i) + 1], side_before_move(game, i));
        seen.known[static_cast<std::size_t>(i)] = true;
    }
}

// Analyses the positions in order until the end or the front end's stop.
bool analyse_positions(c_position_analyst& analyst, const c_notatie& game, c_search_stop* stop,
                       c_review_listener* listener, s_positions_seen& seen) {
    std::unique_ptr<c_notatie> prefix(new (std::nothrow) c_notatie(game));
    std::unique_ptr<c_partij> board(new (std::nothrow) c_partij(game));
    if (!prefix || !board) return false;
    const int total = review_positions(game);
    for (int i = 0; i < total; ++i) {
        prefix->count = static_cast<u16>(i);
        if (board->legal_moves.count == 0) {
            seen.evaluations.push_back(final_evaluation(*board));
            seen.known.push_back(true);
        } else {
            const s_analysis a = analyst.analyse(*prefix, stop);
            if (!a.searched) return false;
            seen.evaluations.push_back(a.evaluation);
            seen.known.push_back(!a.forced);
            if (i < game.count) seen.analyses.push_back(a);
        }
        if (i < game.count) {
            Move m = game.moves[i];
            if (board->play_legal(m) != e_play_outcome::played) return false;
        }
        if (listener) listener->position_done(i + 1, total);
    }
    return true;
}

s_reviewed_move judge_move(const c_notatie& game, int index, const s_positions_seen& seen) {
    const auto at = static_cast<std::size_t>(index);
    s_reviewed_move r;
    r.played = game.moves[index];
    r.before = seen.evaluations[at];
    r.after = seen.evaluations[at + 1];
    r.better = seen.analyses[at];
    r.forced = r.better.forced;
    r.best_played = r.forced || r.played.same_move(r.better.best);
    if (r.best_played) return r;
    const Color mover = side_before_move(game, index);
    r.loss = std::max(0.0, expected_score(r.before, mover) - expected_score(r.after, mover));
    const int sign = mover == white ? 1 : -1;
    r.centipawn_loss = std::max(0, sign * (clipped_centipawns(r.before) - clipped_centipawns(r.after)));
    r.verdict = class_of_loss(r.loss);
    return r;
}

void add_to_summary(const s_reviewed_move& r, s_side_summary& side, long& total_loss) {
    ++side.moves;
    ++side.counts[static_cast<int>(r.verdict)];
    total_loss += r.centipawn_loss;
    side.average_centipawn_loss = static_cast<int>((total_loss + side.moves / 2) / side.moves);
}

}  // namespace

int review_positions(const c_notatie& game) { return game.count + 1; }

s_game_review review_game(c_position_analyst& analyst, const c_notatie& game, c_search_stop* stop,
                          c_review_listener* listener) {
    s_game_review review;
    review.game_moves = game.count;
    s_positions_seen seen;
    review.complete = analyse_positions(analyst, game, stop, listener, seen);
    fill_forced(game, seen);
    long total_loss[2] = {0, 0};
    for (int i = 0; i + 1 < static_cast<int>(seen.known.size()); ++i) {
        if (!seen.known[static_cast<std::size_t>(i)] || !seen.known[static_cast<std::size_t>(i) + 1]) break;
        const s_reviewed_move r = judge_move(game, i, seen);
        const Color mover = side_before_move(game, i);
        add_to_summary(r, review.sides[mover], total_loss[mover]);
        review.moves.push_back(r);
    }
    return review;
}
