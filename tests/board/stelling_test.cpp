#include <gtest/gtest.h>

#include "board_fixtures.h"

namespace {

const char* const start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// Plays a move given by its squares, as the generator would build it.
u8 play(c_stelling& pos, const char* from, const char* to) {
    return pos.make_move(make_move_word(pos, square_named(from), square_named(to)));
}

bool has_move(const c_stelling& position, const char* from, const char* to) {
    c_stelling pos = position;
    c_keuze_lijst list(&pos);
    list.fill();
    for (const Move& m : list)
        if (m.from == square_named(from) && m.to == square_named(to)) return true;
    return false;
}

}  // namespace

TEST(Stelling, EmptyAndLoaded) {
    c_stelling pos;
    EXPECT_TRUE(pos.occupied.empty());
    EXPECT_EQ(pos.king_square[white], no_square);
    EXPECT_EQ(pos.king_square[black], no_square);
    EXPECT_EQ(pos.hash_key, 0u);

    pos = begin_stelling;
    EXPECT_EQ(pos.occupied.popcount(), 32);
    EXPECT_EQ(squares_text(pos.by_piece[black][knight]), "b8 g8");
    EXPECT_EQ(pos.king_square[white], square_named("e1"));
    EXPECT_EQ(pos.king_square[black], square_named("e8"));

    const c_basis_stelling& itself = pos;
    c_stelling before = pos;
    pos = itself;
    EXPECT_EQ(position_difference(pos, before), "");

    pos.clear();
    EXPECT_EQ(position_difference(pos, c_stelling()), "");
}

TEST(Stelling, DoubleStepSetsEnPassantAndMoved) {
    c_stelling pos(begin_stelling);
    play(pos, "e2", "e4");
    EXPECT_EQ(pos.en_passant, square_named("e3"));
    EXPECT_EQ(squares_text(pos.moved), "e4");
    EXPECT_EQ(pos.side, black);
    play(pos, "g8", "f6");
    EXPECT_EQ(pos.en_passant, no_square);

    c_stelling single(begin_stelling);
    play(single, "e2", "e3");
    EXPECT_EQ(single.en_passant, no_square);
}

TEST(Stelling, CastlingMovesTheRookAndTakingBackLeavesBothUnmoved) {
    c_stelling pos = position_from_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    const c_stelling before = pos;
    Move castle = make_move_word(pos, square_named("e1"), square_named("g1"));
    u8 saved = pos.make_move(castle);
    EXPECT_EQ(pos.board[square_named("g1")], make_piece(white, king));
    EXPECT_EQ(pos.board[square_named("f1")], make_piece(white, rook));
    EXPECT_EQ(pos.board[square_named("h1")], empty);
    EXPECT_EQ(squares_text(pos.moved), "f1 g1");
    EXPECT_EQ(pos.king_square[white], square_named("g1"));
    pos.unmake_move(castle, saved);
    EXPECT_EQ(position_difference(pos, before), "");
    EXPECT_TRUE(pos.moved.empty());
}

TEST(Stelling, CapturedUnmovedRookComesBackUnmoved) {
    c_stelling pos = position_from_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    const c_stelling before = pos;
    Move capture = make_move_word(pos, square_named("h1"), square_named("h8"));
    EXPECT_FALSE(capture.flags & flag_captured_moved);
    u8 saved = pos.make_move(capture);
    pos.unmake_move(capture, saved);
    EXPECT_EQ(position_difference(pos, before), "");
    pos.side = black;
    EXPECT_TRUE(has_move(pos, "e8", "g8"));
}

// A pawn can stand on its seventh rank without a moved bit (a hand-built
// board); taking its promotion back must not invent one.
TEST(Stelling, PromotionOfAnUnmovedPawnIsTakenBackExactly) {
    c_basis_stelling state;
    state.board[square_named("e1")] = make_piece(white, king);
    state.board[square_named("e8")] = make_piece(black, king);
    state.board[square_named("a7")] = make_piece(white, pawn);
    state.board[square_named("b8")] = make_piece(black, knight);
    state.board[square_named("h2")] = make_piece(black, pawn);
    for (const char* to : {"a8", "b8"}) {
        c_stelling pos(state);
        const c_stelling before = pos;
        Move m = make_move_word(pos, square_named("a7"), square_named(to));
        EXPECT_TRUE(m.flags & flag_first_move);
        u8 saved = pos.make_move(m);
        EXPECT_EQ(pos.board[square_named(to)], make_piece(white, queen));
        pos.unmake_move(m, saved);
        EXPECT_EQ(position_difference(pos, before), "") << to;
    }
    c_stelling pos(state);
    pos.side = black;
    const c_stelling before = pos;
    Move m = make_move_word(pos, square_named("h2"), square_named("h1"));
    m.set_promotion_index(0);
    u8 saved = pos.make_move(m);
    EXPECT_EQ(pos.board[square_named("h1")], make_piece(black, knight));
    pos.unmake_move(m, saved);
    EXPECT_EQ(position_difference(pos, before), "");
}

TEST(Stelling, HashKeyCoversPlacementOnly) {
    u32 expected = 0;
    for (int s = 0; s < 64; ++s)
        if (begin_stelling.board[s] != empty) expected ^= piece_square_key[begin_stelling.board[s]][s];
    c_stelling pos(begin_stelling);
    EXPECT_EQ(pos.hash_key, expected);
    c_basis_stelling black_to_move = begin_stelling;
    black_to_move.side = black;
    black_to_move.moved.insert(square_named("a1"));
    EXPECT_EQ(c_stelling(black_to_move).hash_key, expected);
    for (int p = 0; p < 16; ++p)
        for (int s = 0; s < 64; ++s) ASSERT_NE(piece_square_key[p][s], 0u);
}

TEST(Stelling, CheckSanity) {
    struct {
        const char* fen;
        u32 reasons;
    } cases[] = {
        {start_fen, 0},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w", insane_king_count},
        {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w", 0x10001},
        {"4k3/8/8/8/8/8/8/3KK3 w", insane_king_count},
        // a ninth white pawn on a8: too many pawns, pieces and promotions, and a pawn on rank 8
        {"Pnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", 0x2E},
        {"4k3/8/8/8/8/8/8/p3K3 w", insane_pawn_rank_1},
        {"4k3/8/8/8/8/8/PPPPPPPP/QQ2K3 w", insane_promotions},
        {"4k3/nnn5/8/8/8/8/8/4K3 w", 0},
        {"4k3/pppppppp/nnn5/8/8/8/8/4K3 w", insane_promotions << 16},
        {"4k3/pppppppp/p7/8/8/8/8/4K3 w", (insane_pawn_count | insane_promotions) << 16},
        {"4k3/8/8/8/8/8/8/4K2r b", insane_mover_in_check},
        {"4k3/8/8/8/8/8/8/4K2r w", 0},
        {"8/8/8/8/8/8/8/4K2r w", 0x10000},  // the mover's king is not looked for when there is none
        {"4k3/8/8/8/8/8/8/4K3 b", 0},
        {"8/8/8/8/8/8/3k4/4K3 w", insane_mover_in_check},  // kings side by side
    };
    for (auto c : cases) EXPECT_EQ(position_from_fen(c.fen).check_sanity(), c.reasons) << c.fen;
}
