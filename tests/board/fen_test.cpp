#include "board/fen.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixtures.h"

namespace {

TEST(Fen, StartPositionWithAndWithoutCounters) {
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"}) {
        c_basis_stelling state;
        std::string error;
        int half_moves = -1;
        ASSERT_TRUE(read_fen(fen, state, error, half_moves)) << error;
        EXPECT_EQ(half_moves, 0);
        for (int s = 0; s < 64; ++s) EXPECT_EQ(state.board[s], begin_stelling.board[s]) << s;
        EXPECT_TRUE(state.moved.empty());
        EXPECT_EQ(state.side, white);
        EXPECT_EQ(state.en_passant, no_square);
    }
}

TEST(Fen, ReadsTheHalfMoveClock) {
    c_basis_stelling state;
    std::string error;
    int half_moves = 0;
    ASSERT_TRUE(read_fen("4k3/8/8/8/8/8/8/R3K3 b Q - 37 80", state, error, half_moves)) << error;
    EXPECT_EQ(half_moves, 37);
    EXPECT_EQ(state.side, black);
}

TEST(Fen, RefusesMalformedText) {
    const struct {
        const char* fen;
        const char* error;
    } cases[] = {
        {"", "empty FEN"},
        {"8/8/8/8/8/8/8/8", "side to move missing"},
        {"4k3/8/8/8/8/8/8/4K2X w - - 0 1", "placement: unexpected character 'X'"},
        {"4k3/8/8/8/8/8/8/4K2 w - - 0 1", "placement: a rank with fewer than 8 squares"},
        {"4k3/8/8/8/8/8/8/4K4 w - - 0 1", "placement: rank longer than 8 squares"},
        {"4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "placement: more than 8 ranks"},
        {"4k3/8/8/8/8/8/4K3 w - - 0 1", "placement: fewer than 8 ranks"},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "side to move must be w or b"},
        {"4k3/8/8/8/8/8/8/4K3 w KX - 0 1", "castling rights must be - or letters of KQkq"},
        {"4k3/8/8/8/8/8/8/4K3 w - e4 0 1", "en-passant square must be - or a square on rank 3 or 6"},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "en-passant square does not follow a double pawn step"},
        {"4k3/8/8/8/8/8/8/4K3 w - - x 1", "half-move clock must be a number from 0 to 9999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 12345 1", "half-move clock must be a number from 0 to 9999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "move number must be a number from 1 to 9999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 e2e4", "text after the move number"},
    };
    for (const auto& c : cases) {
        c_basis_stelling state;
        std::string error;
        EXPECT_FALSE(read_fen(c.fen, state, error)) << c.fen;
        EXPECT_EQ(error, c.error) << c.fen;
    }
}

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

// Every caller takes a FEN through one reader and checker: a refused one
// leaves the caller's position and counter exactly as they were.
TEST(Fen, CheckedReadChangesNothingOnRefusal) {
    const struct {
        const char* fen;
        e_fen_refusal refusal;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 7 30", e_fen_refusal::none},
        {"4k3/8/8/8/8/8/8/4K2R x K - 7 30", e_fen_refusal::bad_text},
        {"4k3/8/8/8/8/8/8/4K2R w K - 7 0", e_fen_refusal::bad_text},
        {"4k3/8/8/8/8/8/8/4K2R w K - 7", e_fen_refusal::none},
        {"4k3/8/8/8/8/8/8/4KK1R w - - 0 1", e_fen_refusal::illegal_position},  // two white kings
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", e_fen_refusal::illegal_position},  // the side not to move in check
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", e_fen_refusal::illegal_position},   // a pawn on the last rank
    };
    const c_basis_stelling before = begin_stelling;
    for (const auto& c : cases) {
        c_basis_stelling state = before;
        int half_moves = 99;
        std::string error;
        EXPECT_EQ(read_checked_fen(c.fen, state, half_moves, error), c.refusal) << c.fen;
        if (c.refusal == e_fen_refusal::none) {
            EXPECT_EQ(fen_text(state).substr(0, 26), std::string(c.fen).substr(0, 26)) << c.fen;
            EXPECT_EQ(half_moves, 7) << c.fen;
            continue;
        }
        EXPECT_EQ(fen_text(state), fen_text(before)) << c.fen;
        EXPECT_EQ(half_moves, 99) << c.fen;
        EXPECT_EQ(error.empty(), c.refusal == e_fen_refusal::illegal_position) << c.fen << ": " << error;
    }
}

}  // namespace
