#include "board/fen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Written FEN reads back as the same text: placement, side, the castling
// rights the unmoved kings and rooks still have, and the en-passant square.
TEST(Fen, WrittenAsRead) {
    const char* const fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1",
        "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
        "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
        "8/2P5/8/8/8/6k1/5p2/K7 w - - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1",
    };
    for (const char* fen : fens) {
        c_basis_stelling state;
        std::string error;
        ASSERT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
        EXPECT_EQ(fen_text(state), fen);
    }
}

// A king that has left its square and come back has no castling rights.
TEST(Fen, MovedKingsAndRooksLoseTheirRights) {
    c_basis_stelling state;
    std::string error;
    ASSERT_TRUE(read_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", state, error));
    state.moved.insert(sq_e1);
    state.moved.insert(sq_a8);
    EXPECT_EQ(fen_text(state), "r3k2r/8/8/8/8/8/8/R3K2R w k - 0 1");
}

}  // namespace
