#include "files/random_game.h"

#include <memory>

namespace {

bool only_kings_left(const c_stelling& position) { return position.occupied.popcount() == 2; }

// Plays until the game ends or is cut; the end is looked for after every
// move, so a mate on the last move before the cut still counts.
int play_out(c_partij& game, c_random_moves& random, int max_plies) {
    for (;;) {
        const c_keuze_lijst& legal = game.legal_moves;
        if (legal.count == 0) {
            game.mark_final_move();
            return game.result_without_moves();
        }
        if (only_kings_left(game.position)) return result_draw;
        if (game.cursor >= max_plies || game.record_full()) return result_none;
        Move played;
        game.play_listed(static_cast<int>(random.next() % legal.count), played);
    }
}

}  // namespace

int play_random_game(c_notatie& record, c_random_moves& random, int max_plies) {
    auto game = std::make_unique<c_partij>();
    const int result = play_out(*game, random, max_plies);
    record = *game;
    return result;
}
