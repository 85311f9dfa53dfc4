#include "strong/strong_position.h"

void c_strong_position::set(const c_basis_stelling& state) {
    board = state;
    key = full_zobrist_key(board);
    plies = 0;
    last_irreversible = 0;
    keys[0] = key;
}

void c_strong_position::set_game(const c_notatie& game) {
    set(game);
    for (int i = 0; i < game.count; ++i) make(game.moves[i]);
}
