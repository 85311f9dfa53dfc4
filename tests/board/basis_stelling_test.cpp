#include <gtest/gtest.h>

#include "board_fixtures.h"

namespace {

std::string rank_letters(const c_basis_stelling& state, int rank) {
    std::string text;
    for (int file = 0; file < 8; ++file) text += display_letters[state.board[make_square(file, rank)]];
    return text;
}

}  // namespace

TEST(BasisStelling, NewStateIsEmptyWithWhiteToMove) {
    c_basis_stelling state;
    for (Piece p : state.board) EXPECT_EQ(p, empty);
    EXPECT_TRUE(state.moved.empty());
    EXPECT_EQ(state.en_passant, no_square);
    EXPECT_EQ(state.side, white);
}

TEST(BasisStelling, BeginPosition) {
    const char* ranks[8] = {"RNBQKBNR", "^^^^^^^^", "????????", "????????",
                            "????????", "????????", "vvvvvvvv", "rnbqkbnr"};
    for (int rank = 0; rank < 8; ++rank) EXPECT_EQ(rank_letters(begin_stelling, rank), ranks[rank]) << rank;
    EXPECT_EQ(begin_stelling.board[square_named("e1")], 6);
    EXPECT_EQ(begin_stelling.board[square_named("e8")], 14);
    EXPECT_TRUE(begin_stelling.moved.empty());
    EXPECT_EQ(begin_stelling.en_passant, no_square);
    EXPECT_EQ(begin_stelling.side, white);
}

TEST(BasisStelling, LetterAndWordTables) {
    EXPECT_STREQ(notation_letters, "? NBRQK!");
    EXPECT_STREQ(display_letters, "?^NBRQK!?vnbrqk!");
    const char* words[11] = {"WHITE", "BLACK", "result", "position", "game",  "illegal",
                             "left",  "line",  "lines",  "level",    "length"};
    for (int i = 0; i < 11; ++i) EXPECT_STREQ(label_words[i], words[i]);
    const char* results[4] = {"1-0", "0-1", "1/2-1/2", "*"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(result_texts[i], results[i]);
}

TEST(HomeSquares, MatchTheBeginPositionAndPawnRanks) {
    for (int s = 0; s < 64; ++s) {
        Piece p = begin_stelling.board[s];
        if (p != empty) {
            EXPECT_TRUE(is_home_square(color_of(p), type_of(p), static_cast<Square>(s))) << s;
        }
    }
    EXPECT_FALSE(is_home_square(white, king, square_named("e2")));
    EXPECT_FALSE(is_home_square(white, rook, square_named("h8")));
    EXPECT_FALSE(is_home_square(black, pawn, square_named("e2")));
    EXPECT_FALSE(is_home_square(white, queen, square_named("e1")));
}

// The move word is stored and compared whole: from, to, kind, flags from the low byte up.
TEST(MoveWord, LayoutIsBinding) {
    Move m{12, 28, 1, 0x20};
    EXPECT_EQ(m.value(), 0x20011C0Cu);
    EXPECT_EQ(m.moving_type(), pawn);
    Move promotion{square_named("b7"), square_named("a8"), static_cast<u8>(pawn | rook << 3 | 2 << 6), flag_check};
    EXPECT_EQ(promotion.captured_type(), rook);
    EXPECT_EQ(promotion.promotion_index(), 2);
    EXPECT_EQ(promotion.promoted_type(), rook);
    promotion.set_promotion_index(0);
    EXPECT_EQ(promotion.promoted_type(), knight);
    EXPECT_EQ(promotion.captured_type(), rook);
}

TEST(MakeMoveWord, Examples) {
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
    struct {
        std::string fen;
        const char* from;
        const char* to;
        u8 kind;
        u8 flags;
    } cases[] = {
        {start, "e2", "e4", pawn, flag_first_move},
        {start, "g1", "f3", knight, flag_first_move},
        // diagonal to an empty square: en passant, and the captured pawn always counts as moved
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", "d6", pawn | en_passant_marker << 3, flag_captured_moved},
        {"4k3/8/8/8/8/8/2P5/4K3 w - -", "c2", "d3", pawn | en_passant_marker << 3,
         flag_captured_moved | flag_first_move},
        // last rank: queen promotion, with or without a capture
        {"4k3/P7/8/8/8/8/8/4K3 w - -", "a7", "a8", pawn | 3 << 6, 0},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - -", "a7", "b8", pawn | rook << 3 | 3 << 6, flag_captured_moved},
        {"4k3/8/8/8/8/8/p7/4K3 b - -", "a2", "a1", pawn | 3 << 6, 0},
        // capturing a rook that never moved leaves the rook's moved flag clear
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1", "h8", rook | rook << 3, flag_first_move},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQk -", "a1", "a8", rook | rook << 3, flag_captured_moved | flag_first_move},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1", "g1", king, flag_first_move},
    };
    for (const auto& c : cases) {
        c_basis_stelling state = state_from_fen(c.fen);
        Move m = make_move_word(state, square_named(c.from), square_named(c.to));
        EXPECT_EQ(m.from, square_named(c.from)) << c.fen;
        EXPECT_EQ(m.to, square_named(c.to)) << c.fen;
        EXPECT_EQ(m.kind, c.kind) << c.fen << " " << c.from << c.to;
        EXPECT_EQ(m.flags, c.flags) << c.fen << " " << c.from << c.to;
    }
}

TEST(MoveWord, EnPassantCastlingAndPromotionRules) {
    const c_basis_stelling& s = begin_stelling;
    EXPECT_EQ(en_passant_after(make_move_word(s, square_named("e2"), square_named("e4"))), square_named("e3"));
    EXPECT_EQ(en_passant_after(make_move_word(s, square_named("e7"), square_named("e5"))), square_named("e6"));
    EXPECT_EQ(en_passant_after(make_move_word(s, square_named("e2"), square_named("e3"))), no_square);
    EXPECT_EQ(en_passant_after(make_move_word(s, square_named("g1"), square_named("f3"))),
              no_square);  // same rank parity, not a pawn
    EXPECT_EQ(en_passant_after(Move{square_named("e4"), square_named("d5"), pawn | pawn << 3, 0}), no_square);

    struct {
        const char* from;
        const char* to;
        u8 type;
        bool castling;
    } moves[] = {
        {"e1", "g1", king, true},  {"e1", "c1", king, true},  {"e8", "g8", king, true},  {"e8", "c8", king, true},
        {"e1", "f1", king, false}, {"e1", "g1", rook, false}, {"e2", "g2", king, false}, {"e8", "g1", king, false},
    };
    for (auto m : moves)
        EXPECT_EQ((Move{square_named(m.from), square_named(m.to), m.type, 0}.is_castling()), m.castling)
            << m.from << m.to;

    EXPECT_TRUE((Move{square_named("a7"), square_named("a8"), pawn, 0}.is_promotion()));
    EXPECT_TRUE((Move{square_named("h2"), square_named("g1"), pawn | knight << 3, 0}.is_promotion()));
    EXPECT_FALSE((Move{square_named("a6"), square_named("a7"), pawn, 0}.is_promotion()));
    EXPECT_FALSE((Move{square_named("b6"), square_named("a8"), knight, 0}.is_promotion()));
}

TEST(BasisStelling, MirrorColours) {
    c_basis_stelling mirrored = mirror_colours(begin_stelling);
    c_basis_stelling expected = begin_stelling;
    expected.side = black;
    EXPECT_EQ(state_difference(mirrored, expected), "");

    c_basis_stelling state = state_from_fen("r3k2r/8/8/8/3pP3/8/8/R3K2R b Kq e3");
    c_basis_stelling once = mirror_colours(state);
    EXPECT_EQ(once.board[square_named("e5")], make_piece(black, pawn));
    EXPECT_EQ(once.board[square_named("d5")], make_piece(white, pawn));
    EXPECT_EQ(once.en_passant, square_named("e6"));
    EXPECT_EQ(once.side, white);
    EXPECT_EQ(squares_text(state.moved), "a1 d4 e4 h8");
    EXPECT_EQ(squares_text(once.moved), "h1 d5 e5 a8");
    EXPECT_EQ(state_difference(mirror_colours(once), state), "");
}
