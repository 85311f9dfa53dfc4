#include "board/chess960.h"

#include <gtest/gtest.h>

#include <set>

#include "board/castling_field.h"
#include "board/fen.h"
#include "board_fixtures.h"

TEST(Chess960, StartPositionsByTheirStandardNumbers) {
    EXPECT_EQ(fen_text(chess960_start(chess960_standard_number)), fen_text(begin_stelling));
    EXPECT_EQ(fen_text(chess960_start(0)), "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0 1");
    EXPECT_EQ(fen_text(chess960_start(959)), "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - 0 1");
    // Every number its own start: bishops on both colours, the king between the rooks.
    std::set<std::string> seen;
    for (int n = 0; n < chess960_count; ++n) {
        u8 types[8];
        chess960_back_rank(n, types);
        std::string rank;
        int bishop_colours = 0, rooks_before_king = -1;
        for (int f = 0; f <= last_file; ++f) {
            rank += notation_letters[types[f]];
            if (types[f] == bishop) bishop_colours |= 1 << (f & 1);
            if (types[f] == rook && rooks_before_king < 0) rooks_before_king = 0;
            if (types[f] == king) rooks_before_king = rooks_before_king == 0 ? 1 : 2;
        }
        EXPECT_EQ(bishop_colours, 3) << n << " " << rank;
        EXPECT_EQ(rooks_before_king, 1) << n << " " << rank;
        seen.insert(rank);
    }
    EXPECT_EQ(seen.size(), 960u);
}

// X-FEN and Shredder-FEN fields read, written as X-FEN (K and Q for the
// outermost rook, the file for an inner one), and read back as written.
TEST(Chess960, CastlingFieldsReadWrittenAndReadBack) {
    const struct {
        const char* fen;
        const char* written;
    } cases[] = {
        {"rk2r3/8/8/8/8/8/8/RK2R3 w AEae - 0 1", "rk2r3/8/8/8/8/8/8/RK2R3 w KQkq - 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
        {"5rkr/8/8/8/8/8/8/5RKR b HFhf - 0 1", "5rkr/8/8/8/8/8/8/5RKR b KQkq - 0 1"},
        {"rr2k3/8/8/8/8/8/8/RR2K3 w Bb - 0 1", "rr2k3/8/8/8/8/8/8/RR2K3 w Bb - 0 1"},
        {"4k2r/8/8/8/8/8/8/1RK3RR w Gk - 0 1", "4k2r/8/8/8/8/8/8/1RK3RR w Gk - 0 1"},
        {"4k3/8/8/8/8/8/8/1RK3R1 w B - 0 1", "4k3/8/8/8/8/8/8/1RK3R1 w Q - 0 1"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    };
    for (const auto& c : cases) {
        c_basis_stelling state;
        std::string error;
        ASSERT_TRUE(read_fen(c.fen, state, error)) << c.fen << ": " << error;
        EXPECT_EQ(fen_text(state), c.written) << c.fen;
        c_basis_stelling again;
        ASSERT_TRUE(read_fen(fen_text(state), again, error)) << error;
        EXPECT_EQ(state_difference(state, again), "") << c.fen;
    }
    EXPECT_TRUE(has_chess960_castling(state_from_fen("4k3/8/8/8/8/8/8/1RK3R1 w B - 0 1")));
    EXPECT_FALSE(has_chess960_castling(state_from_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1")));
}

TEST(Chess960, ImpossibleCastlingRightsAreRefused) {
    const struct {
        const char* fen;
        const char* error;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "castling right K without a rook to castle with"},
        {"4k3/8/8/8/8/8/8/R3K3 w C - 0 1", "castling right C without a rook to castle with"},
        {"4k3/8/8/8/8/8/8/R3K2R w E - 0 1", "castling right E without a rook to castle with"},
        {"4k2r/8/8/8/8/8/8/4K3 w q - 0 1", "castling right q without a rook to castle with"},
        {"4k3/8/8/8/8/8/4K3/R6R w K - 0 1", "castling right K without the king on its first rank"},
        {"4k3/8/8/8/8/8/8/RR2K3 w AB - 0 1", "castling right B: two rights on one side of the king"},
        {"4k3/8/8/8/8/8/8/R3K2R w KH - 0 1", "castling right H: two rights on one side of the king"},
        {"4k3/8/8/8/8/8/8/R3K2R w Kx - 0 1", "castling rights must be - or letters of KQkq"},
    };
    for (const auto& c : cases) {
        c_basis_stelling state;
        std::string error;
        EXPECT_FALSE(read_fen(c.fen, state, error)) << c.fen;
        EXPECT_EQ(error, c.error) << c.fen;
    }
}
