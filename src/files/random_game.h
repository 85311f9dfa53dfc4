// Random legal games from the start position, reproducible from a seed: test
// material and benchmark files made by our own move generator.
#pragma once

#include "game/game_record.h"

// A small xorshift generator: the same seed gives the same games everywhere.
class c_random_moves {
public:
    explicit c_random_moves(u32 seed) : state(seed ? seed : 1) {}
    u32 next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

private:
    u32 state;
};

// Plays uniformly chosen legal moves into the record (from the start
// position, notation flags marked) until mate, stalemate, bare kings or
// max_plies; the last move of a mate or stalemate carries the no-reply flag.
// Returns the result code: the winner's, a draw, or 3 when cut off.
int play_random_game(c_notatie& record, c_random_moves& random, int max_plies);
