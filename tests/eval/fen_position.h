// Positions for tests: from FEN, and the colour-mirrored copy.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/fen.h"
#include "board/stelling.h"

inline c_stelling position_from_fen(const std::string& fen) {
    c_basis_stelling state;
    std::string error;
    EXPECT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
    return c_stelling(state);
}

// Ranks mirrored, colours and the side to move swapped.
inline c_stelling colour_mirror(const c_basis_stelling& pos) {
    constexpr int rank_flip = 56;
    constexpr Piece colour_bit = 8;
    c_basis_stelling state;
    for (int sq = 0; sq < 64; ++sq) {
        Piece p = pos.board[sq];
        state.board[sq ^ rank_flip] = p == empty ? empty : static_cast<Piece>(p ^ colour_bit);
        if (pos.moved.has(sq)) state.moved.insert(sq ^ rank_flip);
    }
    state.en_passant = pos.en_passant == no_square ? no_square : static_cast<Square>(pos.en_passant ^ rank_flip);
    state.side = pos.side ^ 1;
    return c_stelling(state);
}
