#include "strong/exchange.h"

#include <gtest/gtest.h>

#include <string>

#include "notation/print.h"
#include "support/positions.h"

namespace {

struct s_exchange_case {
    const char* fen;
    const char* move;
    int expected;
};

TEST(StrongExchange, GainsOnATableOfPositions) {
    const s_exchange_case cases[] = {
        // An undefended pawn is won.
        {"1k1r4/1pp4p/p7/4p3/8/P5P1/1PP4P/2K1R3 w - - 0 1", "e1e5", 100},
        // A knight takes a pawn that is defended twice and attacked by the
        // queen behind it: knight for pawn, the sequence stops there.
        {"1k1r3q/1ppn3p/p4b2/4p3/8/P2N2P1/1PP1R1BP/2K1Q3 w - - 0 1", "d3e5", -220},
        // Queen takes a defended pawn: loses the queen for a pawn.
        {"4k3/8/3p4/4p3/8/8/8/4QK2 w - - 0 1", "e1e5", -800},
        // Rook takes a rook defended by a pawn: an even trade.
        {"4k3/8/5p2/4r3/8/8/8/4RK2 w - - 0 1", "e1e5", 0},
        // An x-ray: the second rook behind the first wins the defended pawn.
        {"4k3/4r3/8/4p3/8/8/4R3/4RK2 w - - 0 1", "e2e5", 100},
        // A quiet move scores the loss of the piece where a pawn guards the square.
        {"4k3/8/2p5/8/8/2N5/8/4K3 w - - 0 1", "c3b5", -320},
        {"4k3/8/8/2p5/8/2N5/8/4K3 w - - 0 1", "c3b5", 0},
        // En passant wins a pawn; a promotion that can be taken gains nothing.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 100},
        {"3r1k2/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", -100},
        // Capturing with the king only where nothing defends.
        {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1d2", 100},
    };
    for (const s_exchange_case& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        EXPECT_EQ(static_exchange(pos, legal_move(pos, c.move)), c.expected) << c.fen << " " << c.move;
    }
}

// The pieces that can be won where they stand: attacked by a cheaper piece,
// or attacked and undefended; pawns and the king are never listed.
TEST(StrongExchange, ThreatenedPiecesOnATableOfPositions) {
    const struct {
        const char* fen;
        const char* squares;  // white's threatened pieces, in square order
    } cases[] = {
        // A knight attacked by a pawn, though defended.
        {"4k3/8/2p5/1N6/8/8/8/R3K3 w - - 0 1", "b5"},
        // A rook attacked by a bishop; a bishop attacked by a knight of the same worth is not.
        {"4k3/8/8/1b6/8/3R4/8/4K3 w - - 0 1", "d3"},
        {"4k3/8/8/8/1n6/3B4/8/3QK3 w - - 0 1", ""},
        // Undefended and attacked by a queen; defended, the same piece is safe.
        {"4k3/8/8/8/1q6/8/8/1N2K3 w - - 0 1", "b1"},
        {"4k3/8/8/8/1q6/8/8/1N1QK3 w - - 0 1", ""},
        // The king alone takes what nothing defends.
        {"8/8/8/8/8/8/3k4/2N4K w - - 0 1", "c1"},
        // Pawns and the king are not counted; black's pieces are not white's.
        {"4k3/8/8/3p4/4P3/8/8/4K2n w - - 0 1", ""},
    };
    for (const auto& c : cases) {
        const c_stelling pos = position_from_fen(c.fen);
        std::string found;
        c_bitbord pieces = threatened_pieces(pos, white);
        for (u8 sq; pieces.pop_first(sq);) {
            if (!found.empty()) found += ' ';
            found += square_text(sq);
        }
        EXPECT_EQ(found, c.squares) << c.fen;
    }
}

}  // namespace
