// Small helpers for the driver tests: squares by name, legal moves by squares.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/fen.h"
#include "board/keuze_lijst.h"

inline Square square_named(const std::string& name) {
    return static_cast<Square>(make_square(name[0] - 'a', name[1] - '1'));
}

// The legal move of the position between two squares ("e2e4"); a pawn reaching
// the last rank promotes to a queen. Fails the test when there is none.
inline Move legal_move(c_stelling& position, const std::string& squares) {
    c_keuze_lijst list(&position);
    list.fill();
    const Square from = square_named(squares.substr(0, 2)), to = square_named(squares.substr(2, 2));
    for (const Move& m : list)
        if (m.from == from && m.to == to && (!m.is_promotion() || m.promoted_type() == queen)) return m;
    ADD_FAILURE() << "no legal move " << squares;
    return Move{};
}

inline c_basis_stelling state_from_fen(const std::string& fen) {
    c_basis_stelling state;
    std::string error;
    EXPECT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
    return state;
}

// Board, moved squares, en-passant square and side of two board states are equal.
inline bool same_board_state(const c_basis_stelling& a, const c_basis_stelling& b) {
    for (int sq = 0; sq < 64; ++sq)
        if (a.board[sq] != b.board[sq]) return false;
    return a.moved == b.moved && a.en_passant == b.en_passant && a.side == b.side;
}
