#include <gtest/gtest.h>

#include "board_fixtures.h"

TEST(Bitbord, FirstSquare) {
    struct {
        c_bitbord set;
        u8 first;
    } cases[] = {
        {squares({"h8"}), 63},      {squares({"a5", "h8"}), 32}, {squares({"h4", "a5"}), 31},
        {squares({"a1", "h8"}), 0}, {empty_bitbord, no_square},
    };
    for (auto c : cases) {
        u8 out = 0;
        EXPECT_EQ(c.set.first_square(out), c.first != no_square);
        EXPECT_EQ(out, c.first);
    }
}

TEST(Bitbord, PopFirstWalksAscendingUntilEmpty) {
    c_bitbord set = squares({"h8", "e5", "a1", "d4", "h4", "a5"});
    std::string visited;
    u8 s;
    while (set.pop_first(s)) visited += square_text(s) + " ";
    EXPECT_EQ(visited, "a1 d4 h4 a5 e5 h8 ");
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.pop_first(s));
    EXPECT_EQ(s, no_square);
}

TEST(Bitbord, Popcount) {
    EXPECT_EQ(full_bitbord.popcount(), 64);
    EXPECT_EQ(empty_bitbord.popcount(), 0);
    EXPECT_EQ(squares({"a1", "h4", "a5", "h8"}).popcount(), 4);
}

TEST(BoardTables, Examples) {
    EXPECT_EQ(line_direction[square_named("e1")][square_named("e8")], north);
    EXPECT_EQ(line_direction[square_named("e1")][square_named("a5")], north_west);
    EXPECT_EQ(line_direction[square_named("a1")][square_named("b3")], no_direction);
    EXPECT_EQ(line_direction[square_named("d4")][square_named("d4")], no_direction);
    EXPECT_EQ(line_direction[square_named("h8")][square_named("a1")], south_west);
    EXPECT_EQ(squares_text(ray[square_named("a1")][north_east]), "b2 c3 d4 e5 f6 g7 h8");
    EXPECT_TRUE(ray[square_named("a1")][south_west].empty());
    EXPECT_EQ(squares_text(ray[square_named("d4")][west]), "a4 b4 c4");
    EXPECT_EQ(next_square[west][square_named("a4")], no_square);
    EXPECT_EQ(next_square[south_east][square_named("d4")], square_named("e3"));
    EXPECT_EQ(squares_text(knight_attacks[square_named("a1")]), "c2 b3");
    EXPECT_EQ(squares_text(knight_attacks[square_named("e4")]), "d2 f2 c3 g3 c5 g5 d6 f6");
    EXPECT_EQ(squares_text(king_attacks[square_named("h8")]), "g7 h7 g8");
    EXPECT_EQ(squares_text(pawn_attacks[white][square_named("a2")]), "b3");
    EXPECT_EQ(squares_text(pawn_attacks[white][square_named("e4")]), "d5 f5");
    EXPECT_EQ(squares_text(pawn_attacks[black][square_named("h7")]), "g6");
    EXPECT_TRUE(pawn_attacks[white][square_named("e8")].empty());
    EXPECT_TRUE(pawn_attacks[black][square_named("e1")].empty());
    EXPECT_EQ(squares_text(pawn_attacks[white][square_named("a1")]),
              "b2");  // built by the rule, not by where pawns stand
}

TEST(BoardTables, DirectionAndPieceRows) {
    const u8 opposite[8] = {2, 3, 0, 1, 6, 7, 4, 5};
    for (int d = 0; d < 8; ++d) EXPECT_EQ(opposite_direction[d], opposite[d]);
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(is_slider[type], type == bishop || type == rook || type == queen) << type;
        for (int d = 0; d < 8; ++d) {
            bool slides = type == queen || (type == rook && d < 4) || (type == bishop && d >= 4);
            EXPECT_EQ(slides_along[type][d], slides) << type << " " << d;
        }
    }
    EXPECT_EQ(pawn_forward_direction[white], north);
    EXPECT_EQ(pawn_forward_direction[black], south);
    EXPECT_EQ(prepromotion_rank[white], 6);
    EXPECT_EQ(prepromotion_rank[black], 1);
}

// Whole-table properties the attack tests rely on: lines agree with rays from
// both ends, and the jump tables are symmetric (who attacks a square is read
// from the attacks of the square itself).
TEST(BoardTables, LinesRaysAndJumpsAreConsistent) {
    int ray_total = 0, knight_total = 0, king_total = 0;
    for (int from = 0; from < 64; ++from) {
        c_bitbord neighbours;
        for (int d = 0; d < 8; ++d) {
            ray_total += ray[from][d].popcount();
            if (next_square[d][from] != no_square) neighbours.insert(next_square[d][from]);
        }
        EXPECT_EQ(king_attacks[from], neighbours);
        knight_total += knight_attacks[from].popcount();
        king_total += king_attacks[from].popcount();
        for (int to = 0; to < 64; ++to) {
            int d = line_direction[from][to];
            for (int e = 0; e < 8; ++e) EXPECT_EQ(ray[from][e].has(to), d == e);
            if (d != no_direction) {
                EXPECT_EQ(line_direction[to][from], opposite_direction[d]);
            }
            EXPECT_EQ(knight_attacks[from].has(to), knight_attacks[to].has(from));
            EXPECT_EQ(king_attacks[from].has(to), king_attacks[to].has(from));
            EXPECT_EQ(pawn_attacks[white][from].has(to), pawn_attacks[black][to].has(from));
        }
    }
    // Queen, knight and king moves on an empty board, summed over all squares.
    EXPECT_EQ(ray_total, 1456);
    EXPECT_EQ(knight_total, 336);
    EXPECT_EQ(king_total, 420);
}
