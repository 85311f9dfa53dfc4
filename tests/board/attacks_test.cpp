#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board_fixtures.h"

namespace {

// Reference attack test that walks the board square by square.
bool walks_to(const c_stelling& pos, int from, int to) {
    Piece p = pos.board[from];
    u8 type = type_of(p);
    if (type == pawn) return pawn_attacks[color_of(p)][from].has(to);
    if (type == knight) return knight_attacks[from].has(to);
    if (type == king) return king_attacks[from].has(to);
    if (!is_slider[type]) return false;
    for (int d = 0; d < 8; ++d) {
        if (!slides_along[type][d]) continue;
        for (int s = next_square[d][from]; s != no_square; s = next_square[d][s]) {
            if (s == to) return true;
            if (pos.board[s] != empty) break;
        }
    }
    return false;
}

std::vector<c_stelling> positions_to_probe() {
    std::vector<c_stelling> out;
    for (const auto& c : read_perft_cases()) {
        c_stelling root = position_from_fen(c.fen);
        out.push_back(root);
        c_keuze_lijst list(&root);
        list.fill();
        for (const Move& m : list) {
            u8 saved = root.make_move(m);
            out.push_back(root);
            root.unmake_move(m, saved);
        }
    }
    return out;
}

}  // namespace

TEST(Attacks, RookQueenAndPawnExamples) {
    c_stelling pos = position_from_fen("4k3/8/8/8/8/8/8/R3K3 w - -");
    EXPECT_TRUE(attacks_square(pos, square_named("a1"), square_named("a8")));
    for (const char* blocker_fen : {"r3k3/8/8/8/8/8/8/R3K3 w - -", "N3k3/8/8/8/8/8/8/R3K3 w - -"})
        EXPECT_TRUE(attacks_square(position_from_fen(blocker_fen), square_named("a1"), square_named("a8")))
            << blocker_fen;
    EXPECT_FALSE(
        attacks_square(position_from_fen("4k3/8/8/8/n7/8/8/R3K3 w - -"), square_named("a1"), square_named("a8")));
    EXPECT_FALSE(attacks_square(pos, square_named("a1"), square_named("b3")));

    c_stelling lone_queen = position_from_fen("4k3/8/8/8/3Q4/8/8/4K3 w - -");
    EXPECT_FALSE(attacks_square(lone_queen, square_named("d4"), square_named("d4")));
    EXPECT_TRUE(attacks_square(lone_queen, square_named("d4"), square_named("h8")));

    c_stelling pawns = position_from_fen("4k3/8/8/4p3/4P3/8/8/4K3 w - -");
    EXPECT_EQ(squares_text(attackers(pawns, white, square_named("d5")) | attackers(pawns, white, square_named("f5"))),
              "e4");
    EXPECT_FALSE(attacks_square(pawns, square_named("e4"), square_named("e5")));
    EXPECT_TRUE(attacks_square(pawns, square_named("e5"), square_named("d4")));
    EXPECT_TRUE(attacks_square(pawns, square_named("e5"), square_named("f4")));
    EXPECT_FALSE(attacks_square(pawns, square_named("e5"), square_named("e4")));
}

TEST(Attacks, LowestAttackerValue) {
    // d5 is attacked by the queen on d1 and the pawn on e4; f2 by the king alone; h6 by nothing;
    // c3 by the knight on b1; e2 by the king and the queen.
    c_stelling pos = position_from_fen("4k3/8/8/8/4P3/8/8/1N1QK3 w - -");
    struct {
        const char* square;
        i16 value;
    } cases[] = {
        {"d5", 1}, {"f2", 10}, {"h6", 20}, {"c3", 3}, {"e2", 9}, {"a4", 9},
    };
    for (auto c : cases) EXPECT_EQ(lowest_attacker_value(pos, white, square_named(c.square)), c.value) << c.square;
    EXPECT_EQ(lowest_attacker_value(pos, black, square_named("d8")), 10);
    EXPECT_EQ(lowest_attacker_value(pos, black, square_named("a1")), 20);
}

// The set-based queries against a square-by-square walk, over the standard
// positions and every position one move away from them.
TEST(Attacks, SetQueriesAgreeWithWalkingTheBoard) {
    for (const c_stelling& pos : positions_to_probe())
        for (Color c = white; c <= black; ++c)
            for (int target = 0; target < 64; ++target) {
                c_bitbord expected;
                i16 lowest = no_attacker_value;
                for (int from = 0; from < 64; ++from) {
                    bool hit =
                        pos.board[from] != empty && color_of(pos.board[from]) == c && walks_to(pos, from, target);
                    ASSERT_EQ(attacks_square(pos, from, target), walks_to(pos, from, target));
                    if (!hit) continue;
                    expected.insert(from);
                    lowest = std::min(lowest, piece_value_units[type_of(pos.board[from])]);
                }
                ASSERT_EQ(attackers(pos, c, target), expected) << int(c) << " " << square_text(target);
                ASSERT_EQ(is_attacked(pos, c, target), expected.any());
                ASSERT_EQ(lowest_attacker_value(pos, c, target), lowest);
            }
}

TEST(Attacks, LineGuards) {
    struct {
        const char* fen;
        Color slider;
        Color blocker;
        const char* guards;
    } cases[] = {
        {"4k3/8/8/4n3/8/8/8/4R1K1 w - -", white, black, "e5"},
        {"4k3/8/4b3/4n3/8/8/8/4R1K1 w - -", white, black, ""},
        {"4k3/8/8/4N3/8/8/8/4R1K1 w - -", white, black, ""},
        {"4k3/8/8/4N3/8/8/8/4R1K1 w - -", white, white, "e5"},
        // a rook does not guard along a diagonal, a bishop does; queens both ways
        {"4k3/8/2n5/8/R7/8/8/6K1 w - -", white, black, ""},
        {"4k3/8/2n5/8/B7/8/8/6K1 w - -", white, black, "c6"},
        {"4k3/3p4/2n5/8/Q7/8/4p3/4Q1K1 w - -", white, black, "e2"},
        // black sliders against the white king: pinned white pieces
        {"4k3/8/8/8/7b/8/5B2/q2NK3 w - -", black, white, "d1 f2"},
    };
    for (auto c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        EXPECT_EQ(squares_text(line_guards(pos, c.slider, c.blocker)), c.guards) << c.fen;
    }
}
