#include <gtest/gtest.h>

#include <map>

#include "board_fixtures.h"

namespace {

// Keeps every emit call: the order of the pieces and each piece's targets.
class c_recording_maker : public c_zn_maker {
public:
    explicit c_recording_maker(c_stelling* pos) : c_zn_maker(pos) {}
    std::string order;
    std::map<Square, c_bitbord> targets;
    std::map<Square, c_bitbord> discovery;
    int calls = 0;

    void emit(Square from, c_bitbord t, c_bitbord disc) override {
        if (!order.empty()) order += ' ';
        order += square_text(from);
        targets[from] = t;
        discovery[from] = disc;
        ++calls;
    }
    std::string targets_text(const char* from) { return squares_text(targets[square_named(from)]); }
};

struct generated {
    c_stelling pos;
    c_recording_maker maker;
    explicit generated(const std::string& fen) : pos(position_from_fen(fen)), maker(&pos) { maker.generate(); }
};

}  // namespace

TEST(Generator, StartPositionCallsEveryPieceInOrder) {
    generated g("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    EXPECT_EQ(g.maker.order, "a1 b1 c1 d1 e1 f1 g1 h1 a2 b2 c2 d2 e2 f2 g2 h2");
    int total = 0;
    for (auto& [from, t] : g.maker.targets) total += t.popcount();
    EXPECT_EQ(total, 20);
    EXPECT_EQ(g.maker.targets_text("b1"), "a3 c3");
    EXPECT_EQ(g.maker.targets_text("g1"), "f3 h3");
    EXPECT_EQ(g.maker.targets_text("e2"), "e3 e4");
    EXPECT_EQ(g.maker.targets_text("d1"), "");
    EXPECT_EQ(g.maker.checker_count, 0);
    EXPECT_EQ(g.maker.checker_square, no_square);
}

TEST(Generator, PinnedPiecesStayOnThePinLine) {
    // The bishop on d2 is pinned by b4, the knight on e2 by the rook on e8.
    generated g("4r1k1/8/8/8/1b6/8/3BN3/4K3 w - -");
    EXPECT_EQ(squares_text(g.maker.pinned), "d2 e2");
    EXPECT_EQ(g.maker.targets_text("d2"), "c3 b4");
    EXPECT_EQ(g.maker.targets_text("e2"), "");
}

TEST(Generator, DoubleCheckMovesOnlyTheKing) {
    // Knight d3 and rook e8 both check. The walk meets the knight first; the
    // slider then takes over checker_square and replaces the evasion squares.
    generated g("4r1k1/8/8/8/8/3n4/8/R3K3 w - -");
    EXPECT_EQ(g.maker.order, "e1");
    EXPECT_EQ(g.maker.targets_text("e1"), "d1 f1 d2");
    EXPECT_EQ(g.maker.checker_count, 2);
    EXPECT_EQ(g.maker.checker_square, square_named("e8"));
    EXPECT_EQ(squares_text(g.maker.evasion_mask), "e2 e3 e4 e5 e6 e7 e8");
    EXPECT_TRUE(g.maker.xray_mask.empty());
}

TEST(Generator, KingCannotStepBackAlongTheCheckingLine) {
    generated g("k3r3/8/8/8/4K3/8/8/8 w - -");
    EXPECT_EQ(g.maker.checker_count, 1);
    EXPECT_EQ(g.maker.checker_square, square_named("e8"));
    EXPECT_EQ(squares_text(g.maker.evasion_mask), "e5 e6 e7 e8");
    EXPECT_EQ(squares_text(g.maker.xray_mask), "e3");
    EXPECT_EQ(g.maker.targets_text("e4"), "d3 f3 d4 f4 d5 f5");
}

TEST(Generator, SingleCheckLeavesCaptureBlockOrKingMove) {
    // Bishop b4 checks; the knight can block on c3 or d2, the rook capture, the queen block on d2.
    generated g("4k3/8/8/8/1b6/8/8/1R1QK1N1 w - -");
    EXPECT_EQ(g.maker.checker_square, square_named("b4"));
    EXPECT_EQ(g.maker.targets_text("b1"), "b4");
    EXPECT_EQ(g.maker.targets_text("d1"), "d2");
    EXPECT_EQ(g.maker.targets_text("g1"), "");
    EXPECT_EQ(g.maker.targets_text("e1"), "f1 e2 f2");
}

TEST(Generator, CastlingConditions) {
    struct {
        const char* fen;
        bool king_side;
        bool queen_side;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", true, true},     {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", true, true},
        {"r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq -", false, false},  // in check
        {"r3k2r/8/8/8/8/8/8/R3K2R w kq -", false, false},      // king moved
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kkq -", true, false},      // queen's rook moved
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq -", false, true},      // king's rook moved
        {"r3k2r/8/8/8/8/8/8/RN2K1NR w KQkq -", false, false},  // pieces between
        {"r3k2r/8/8/8/8/8/8/R3KB1R w KQkq -", false, true},   {"r3k2r/8/8/8/8/8/8/R2NK2R w KQkq -", true, false},
        {"r3kr2/8/8/8/8/8/8/R3K2R w KQq -", false, true},   // f1 attacked: the king passes it
        {"r3k1r1/8/8/8/8/8/8/R3K2R w KQq -", false, true},  // g1 attacked: the king lands there
        {"1r2k2r/8/8/8/8/8/8/R3K2R w KQk -", true, true},   // b1 attacked: only the rook passes it
        {"3rk2r/8/8/8/8/8/8/R3K2R w KQk -", true, false},   // d1 attacked
        {"2r1k2r/8/8/8/8/8/8/R3K2R w KQk -", true, false},  // c1 attacked
        {"r3k2r/8/8/8/8/8/8/R3K1R1 w Qkq -", false, true},  // no rook on h1
    };
    for (auto c : cases) {
        generated g(c.fen);
        const Square k = g.pos.king_square[g.pos.side];
        EXPECT_EQ(g.maker.targets[k].has(k + 2), c.king_side) << c.fen;
        EXPECT_EQ(g.maker.targets[k].has(k - 2), c.queen_side) << c.fen;
    }
}

TEST(Generator, OpponentKingIsNeverATarget) {
    // Not a legal position: the rook could take the king.
    generated g("4k3/8/8/8/8/8/8/4RK2 w - -");
    EXPECT_EQ(g.maker.targets_text("e1"), "a1 b1 c1 d1 e2 e3 e4 e5 e6 e7");
}

// The en-passant capture is handed out past the pin and check masks; the
// list settles its legality by playing it.
TEST(Generator, EnPassantTargetIsHandedOutEvenWhenIllegal) {
    struct {
        const char* fen;
        const char* capturer;
        const char* targets;
    } cases[] = {
        {"8/8/8/3pP3/8/8/8/4K2k w - d6", "e5", "d6 e6"},
        {"8/6b1/8/3pP3/8/2K5/8/7k w - d6", "e5", "d6"},   // pinned on the diagonal
        {"8/8/8/K2pP2r/8/8/8/7k w - d6", "e5", "d6 e6"},  // exposes the king along the rank
        {"8/8/8/3pP3/8/5n2/8/4K2k w - d6", "e5", "d6"},   // the king is in check
        {"7k/8/8/8/3Pp3/8/8/K7 b - d3", "e4", "d3 e3"},
    };
    for (auto c : cases) {
        generated g(c.fen);
        EXPECT_EQ(g.maker.targets_text(c.capturer), c.targets) << c.fen;
    }
}

TEST(Generator, CheckSquaresAndDiscoverers) {
    // Black king e8; the white knight e4 stands alone between it and the rook e1.
    generated g("4k3/8/8/8/4N3/8/8/4R1K1 w - -");
    EXPECT_EQ(squares_text(g.maker.discoverers), "e4");
    EXPECT_EQ(squares_text(g.maker.check_squares[pawn]), "d7 f7");
    EXPECT_EQ(squares_text(g.maker.check_squares[knight]), "d6 f6 c7 g7");
    EXPECT_EQ(squares_text(g.maker.check_squares[bishop]), "a4 b5 h5 c6 g6 d7 f7");
    EXPECT_EQ(squares_text(g.maker.check_squares[rook]), "e4 e5 e6 e7 a8 b8 c8 d8 f8 g8 h8");
    EXPECT_EQ(g.maker.check_squares[queen], g.maker.check_squares[bishop] | g.maker.check_squares[rook]);
    EXPECT_TRUE(g.maker.check_squares[0].empty());
    // Every knight move leaves the e-file.
    EXPECT_TRUE((g.maker.targets[square_named("e4")] & g.maker.discovery[square_named("e4")]) ==
                g.maker.targets[square_named("e4")]);
    EXPECT_TRUE(g.maker.discovery[square_named("e1")].empty());
}
