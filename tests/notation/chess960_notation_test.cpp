// Chess960 castling in every notation: the king takes its own rook in
// coordinates, O-O and O-O-O in the other forms.
#include "notation_helpers.h"

using namespace notation_test;

namespace {

// The legal move the text names, by the move-text parser; false when none.
bool parsed_move(const Position& p, const char* text, Move& out) {
    ParseBuffer b;
    set_parse_text(b, text);
    ParsedMove parsed{};
    int index = 0;
    if (parse_move(b, parsed) != 0 || !match_move(p.list->moves, p.list->count, parsed, index)) return false;
    out = p.list->moves[index];
    return true;
}

}  // namespace

// King on b1: its long castling (rook a1 to d1, king to c1) is written b1a1,
// never b1c1, which stays the king's step.
TEST(Chess960Notation, CastlingIsWrittenAsTheKingTakingItsRook) {
    const Position p("4k3/8/8/8/8/8/8/RK4R1 w AG - 0 1");
    const Move long_castling = p.find("b1", "a1"), short_castling = p.find("b1", "g1"), step = p.find("b1", "c1");
    EXPECT_TRUE(long_castling.is_castling());
    EXPECT_TRUE(short_castling.is_castling());
    EXPECT_FALSE(step.is_castling());
    EXPECT_EQ(coordinate_text(long_castling), "b1a1");
    EXPECT_EQ(coordinate_text(short_castling, true), "b1g1");
    EXPECT_EQ(printed([&](std::ostream& os) { print_short(os, long_castling, notation_letters); }), "O-O-O");
    EXPECT_EQ(printed([&](std::ostream& os) { print_short(os, short_castling, notation_letters); }), "O-O");

    Move found;
    ASSERT_TRUE(parsed_move(p, "O-O-O", found));
    EXPECT_EQ(found, long_castling);
    ASSERT_TRUE(parsed_move(p, "O-O", found));
    EXPECT_EQ(found, short_castling);
    ASSERT_TRUE(parsed_move(p, "b1c1", found));
    EXPECT_EQ(found, step);
    ASSERT_TRUE(find_coordinate_move(p.list->moves, p.list->count, "b1a1", found));
    EXPECT_EQ(found, long_castling);

    c_stelling after = p.position;
    after.make_move(long_castling);
    EXPECT_EQ(fen_text(after), "4k3/8/8/8/8/8/8/2KR2R1 b - - 0 1");
}

// Standard castling keeps e1g1, and is also read as e1h1, Chess960's form,
// which is how it is written when asked.
TEST(Chess960Notation, StandardCastlingReadAndWrittenBothWays) {
    const Position p("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const Move short_castling = p.find("e1", "g1"), long_castling = p.find("e1", "c1");
    EXPECT_EQ(coordinate_text(short_castling), "e1g1");
    EXPECT_EQ(coordinate_text(short_castling, true), "e1h1");
    EXPECT_EQ(coordinate_text(long_castling, true), "e1a1");
    Move found;
    ASSERT_TRUE(find_coordinate_move(p.list->moves, p.list->count, "e1h1", found));
    EXPECT_EQ(found, short_castling);
    ASSERT_TRUE(parsed_move(p, "e1a1", found));
    EXPECT_EQ(found, long_castling);
}
