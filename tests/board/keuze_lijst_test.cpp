#include <gtest/gtest.h>

#include "board_fixtures.h"

TEST(KeuzeLijst, ListsInGenerationOrderWithCheckFlags) {
    struct {
        const char* fen;
        const char* moves;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
         "b1a3 b1c3 g1f3 g1h3 a2a3 a2a4 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 g2g3 g2g4 h2h3 h2h4"},
        // in check from b4: capture, block, or king move
        {"4k3/8/8/8/1b6/8/8/1R1QK1N1 w - -", "b1b4 d1d2 e1f1 e1e2 e1f2"},
        // the pinned bishop stays on the diagonal, the pinned knight stands still
        {"4r1k1/8/8/8/1b6/8/3BN3/4K3 w - -", "e1d1 e1f1 e1f2 d2c3 d2b4"},
        // exd6 would expose the king along the fifth rank: dropped, the rest keeps its order
        {"N7/8/8/K2pP2r/8/8/8/7k w - d6", "a5a4 a5b4 a5b5 a5a6 a5b6 e5e6 a8b6 a8c7"},
        // exd6 removes both pawns from the rank: the rook checks
        {"8/8/8/R2pP2k/8/8/8/4K3 w - d6",
         "e1d1 e1f1 e1d2 e1e2 e1f2 a5a1 a5a2 a5a3 a5a4 a5b5 a5c5 a5d5 a5a6 a5a7 a5a8 e5d6+ e5e6"},
        // the castling rook gives check
        {"5k2/8/8/8/8/8/8/4K2R w K -", "e1d1 e1f1 e1g1+ e1d2 e1e2 e1f2 h1f1+ h1g1 h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8+"},
        // ... also through the square the king has left; the king uncovers the rook h1 when it leaves the rank
        {"8/8/8/8/8/8/8/2k1K2R w K -", "e1f1 e1g1+ e1e2+ e1f2+ h1f1 h1g1 h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8"},
        {"r3k3/8/8/8/8/8/8/3K4 b q -",
         "a8a1+ a8a2 a8a3 a8a4 a8a5 a8a6 a8a7 a8b8 a8c8 a8d8+ e8d7 e8e7 e8f7 e8c8+ e8d8 e8f8"},
        // the queen and the bishop from a8 see the king through b7, which the pawn has left
        {"r7/1P6/8/3k4/8/8/8/7K w - -", "h1g1 h1g2 h1h2 b7a8q+ b7a8r b7a8b+ b7a8n b7b8q b7b8r b7b8b b7b8n"},
        // the king uncovers the rook when it leaves the first rank
        {"8/8/8/8/8/8/8/R2K3k w - -", "a1b1 a1c1 a1a2 a1a3 a1a4 a1a5 a1a6 a1a7 a1a8 d1c1 d1e1 d1c2+ d1d2+ d1e2+"},
        // a pawn checking after its double step
        {"8/8/8/6k1/8/8/5P2/4K3 w - -", "e1d1 e1f1 e1d2 e1e2 f2f3 f2f4+"},
    };
    for (auto c : cases) EXPECT_EQ(legal_moves_text(c.fen), c.moves) << c.fen;
}

TEST(KeuzeLijst, MateAndStalemateGiveAnEmptyList) {
    struct {
        const char* fen;
        bool in_check;
    } cases[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -", true},
        {"7k/5Q2/6K1/8/8/8/8/8 b - -", false},
        {"8/8/8/8/8/1k6/p7/K7 w - -", false},
    };
    for (auto c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        c_keuze_lijst list(&pos);
        list.fill();
        EXPECT_EQ(list.count, 0) << c.fen;
        EXPECT_EQ(pos.side_in_check(), c.in_check) << c.fen;
    }
}

// No legal position has more than 218 moves; the list holds 255 (the range of
// its count) so that en-passant captures the filter drops again also fit.
TEST(KeuzeLijst, ComposedPositionWith218Moves) {
    c_stelling pos = position_from_fen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    c_keuze_lijst list(&pos);
    list.fill();
    EXPECT_EQ(list.count, 218);
}

TEST(KeuzeLijst, AppendStopsAtCapacity) {
    c_stelling pos(begin_stelling);
    c_keuze_lijst list(&pos);
    for (int i = 0; i < 300; ++i) list.append(Move{1, 2, knight, 0});
    EXPECT_EQ(list.count, c_keuze_lijst::capacity);
    list.fill();
    EXPECT_EQ(list.count, 20);
}
