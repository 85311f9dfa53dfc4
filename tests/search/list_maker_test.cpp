#include <algorithm>
#include <random>
#include <vector>

#include "search_fixture.h"

namespace {

// A list maker of its own on a position, as the search player keeps one.
class ListMaker : public testing::Test {
protected:
    std::unique_ptr<c_stelling> position;
    std::unique_ptr<c_lijst_maker> maker;
    std::unique_ptr<s_ply> list = std::make_unique<s_ply>();
    s_material material;

    void build(const char* fen, u8 captures_only = 0) {
        position = std::make_unique<c_stelling>(static_cast<const c_basis_stelling&>(game_from_fen(fen)));
        maker = std::make_unique<c_lijst_maker>(position.get());
        material = material_init(*position);
        maker->build_list(*list, material, captures_only);
    }
    const s_list_entry& entry(const char* from, const char* to, u8 promotion_index = 0) const {
        u8 index = 0;
        move_key k{square_named(from), static_cast<u8>(square_named(to) | promotion_index << promotion_shift)};
        EXPECT_TRUE(find_move(*list, k, index)) << from << to;
        return list->moves[index];
    }
    s_score score_of(const char* from, const char* to) const { return maker->scores[&entry(from, to) - list->moves]; }
};

TEST_F(ListMaker, StartPositionKnightsBeforePawns) {
    build("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    ASSERT_EQ(list->count, 20);
    EXPECT_EQ(list->legal, 20);
    for (int i = 0; i < list->count; ++i) {
        const s_list_entry& e = list->moves[i];
        EXPECT_EQ(e.key, key_quiet);
        EXPECT_EQ(e.flags, 0);
        const s_score s = maker->scores[i];
        EXPECT_EQ(s.major, 0);
        EXPECT_EQ(s.minor, e.move.moving_type() == knight ? 0 : 3);
    }
    sort_by_key(*list, maker->scores);
    u8 i;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(next_index(*list, i));
        EXPECT_EQ(list->moves[i].move.moving_type(), knight);
    }
}

TEST_F(ListMaker, PawnTakesDefendedQueen) {
    build("4k3/8/2p5/3q4/4P3/8/8/3QK3 w - - 0 1");
    const s_list_entry& e = entry("e4", "d5");
    EXPECT_EQ(e.key, key_capture);
    EXPECT_EQ(e.flags, entry_target_attacked);  // the pawn on c6 guards d5
    EXPECT_EQ(score_of("e4", "d5").major, -9);
    EXPECT_EQ(score_of("e4", "d5").minor, 3);
}

TEST_F(ListMaker, OrderingScoresAndKeys) {
    // The rook on d2 is attacked by the pawn on c3 (en prise); b2 is attacked too.
    build("4k3/8/8/8/8/2p5/3R4/4K3 w - - 0 1");
    struct {
        const char* from;
        const char* to;
        u8 key;
        s_score score;
        u8 flags;
    } cases[] = {
        {"d2", "d5", key_quiet, {-4, -20}, 0},
        {"d2", "b2", key_quiet, {-4, -15}, entry_target_attacked},
        {"d2", "d8", key_check, {-4, -25}, entry_target_attacked},
        {"d2", "e2", key_check, {-4, -30}, 0},
        {"e1", "f1", key_quiet, {-4, 5}, 0},
    };
    for (const auto& c : cases) {
        const s_list_entry& e = entry(c.from, c.to);
        EXPECT_EQ(e.key, c.key) << c.from << c.to;
        EXPECT_EQ(e.flags, c.flags) << c.from << c.to;
        EXPECT_EQ(score_of(c.from, c.to).major, c.score.major) << c.from << c.to;
        EXPECT_EQ(score_of(c.from, c.to).minor, c.score.minor) << c.from << c.to;
    }
    EXPECT_TRUE(entry("d2", "d8").move.gives_check());
}

TEST_F(ListMaker, PromotionsWithAndWithoutCapturesOnly) {
    const char* fen = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
    build(fen, 1);
    ASSERT_EQ(list->count, 1);
    EXPECT_EQ(list->moves[0].move.promotion_index(), 3);
    EXPECT_EQ(list->moves[0].key, key_capture);
    EXPECT_EQ(list->captures_only, 1);

    build(fen, 0);
    u8 index;
    ASSERT_TRUE(find_move(*list, make_move_key(entry("e7", "e8", 3).move), index));
    const u8 expected_keys[4] = {key_capture, key_check, key_check, key_check};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(list->moves[index + k].move.promotion_index(), 3 - k);
        EXPECT_EQ(list->moves[index + k].key, expected_keys[k]);
    }
    EXPECT_EQ(maker->scores[index].major, -9);
    EXPECT_EQ(maker->scores[index + 1].major, -5);
    EXPECT_EQ(maker->scores[index + 3].major, 0);  // king and knight cannot win
    EXPECT_EQ(maker->scores[index + 3].minor, 0);
    // A queen promotion key finds the queen, not the knight.
    EXPECT_TRUE(find_move(*list, move_key{square_named("e7"), static_cast<u8>(square_named("e8") | 3 << 6)}, index));
    EXPECT_EQ(list->moves[index].move.promotion_index(), 3);
}

TEST_F(ListMaker, InCheckTheListIsComplete) {
    build("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", 1);
    EXPECT_EQ(list->captures_only, 0);
    EXPECT_EQ(list->in_check, 1);
    EXPECT_EQ(list->count, 3);  // Kd1, Kxe2, Kf1
    EXPECT_EQ(entry("e1", "d1").key, key_quiet);
    EXPECT_EQ(entry("e1", "d1").move.flags & flag_check, 0);
    EXPECT_EQ(maker->scores[&entry("e1", "d1") - list->moves].minor, -5);
}

TEST_F(ListMaker, TwoKnightsOrRooksReachingOneSquareNameTheirOrigin) {
    build("4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1");
    EXPECT_EQ(entry("b1", "d2").move.flags & (flag_show_file | flag_show_rank), flag_show_file);
    EXPECT_EQ(entry("f1", "d2").move.flags & (flag_show_file | flag_show_rank), flag_show_file);
    EXPECT_EQ(entry("b1", "c3").move.flags & (flag_show_file | flag_show_rank), 0);

    build("4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1");
    EXPECT_EQ(entry("b1", "d2").move.flags & (flag_show_file | flag_show_rank), flag_show_rank);
    EXPECT_EQ(entry("b3", "d2").move.flags & (flag_show_file | flag_show_rank), flag_show_rank);

    build("4k3/8/8/8/8/8/4K3/R6R w - - 0 1");
    EXPECT_EQ(entry("a1", "d1").move.flags & (flag_show_file | flag_show_rank), flag_show_file);
    EXPECT_EQ(entry("h1", "f1").move.flags & (flag_show_file | flag_show_rank), flag_show_file);
}

TEST_F(ListMaker, RebuildKeepsTheSearchedMoves) {
    build("4k3/8/2p5/3q4/4P3/8/8/3QK3 w - - 0 1", 1);
    ASSERT_EQ(list->count, 2);  // exd5 and Qxd5
    list->moves[0].flags |= entry_searched;
    const Move searched = list->moves[0].move;
    maker->rebuild_list(*list, material);
    EXPECT_EQ(list->captures_only, 0);
    EXPECT_GT(list->count, 2);
    for (int i = 0; i < list->count; ++i)
        EXPECT_EQ((list->moves[i].flags & entry_searched) != 0, list->moves[i].move == searched) << i;
}

TEST_F(ListMaker, InsufficientMaterialScoresZero) {
    build("4k3/8/8/8/8/8/3r4/4K1N1 w - - 0 1");  // Kxd2 leaves king and knight against king
    EXPECT_EQ(score_of("e1", "d2").major, 0);
    EXPECT_EQ(score_of("e1", "d2").minor, 0);
}

// A move word as the two lists can both give it: without the notation's
// disambiguation marks, and a promotion without its check flag. The search
// flags a promotion's check from the pawn's square with the pawn still on it,
// so a check through the square it leaves goes unflagged there.
u32 comparable_word(Move m) {
    u8 dropped = flag_show_file | flag_show_rank;
    if (m.is_promotion()) dropped |= flag_check;
    m.flags = static_cast<u8>(m.flags & ~dropped);
    return m.value();
}

// The search's list of the position. Its full list may hold en-passant
// captures that leave the king in check (the search drops them when it plays
// them): they are dropped here too.
std::vector<Move> search_list_moves(c_stelling& position, u8 captures_only) {
    auto list = std::make_unique<s_ply>();
    auto maker = std::make_unique<c_lijst_maker>(&position);
    maker->build_list(*list, material_init(position), captures_only);
    std::vector<Move> moves;
    for (int i = 0; i < list->count; ++i) {
        const Move m = list->moves[i].move;
        if (m.captured_type() == en_passant_marker) {
            const u8 saved = position.make_move(m);
            const bool illegal = position.mover_in_check();
            position.unmake_move(m, saved);
            if (illegal) continue;
        }
        moves.push_back(m);
    }
    return moves;
}

std::vector<u32> sorted_words(const std::vector<Move>& moves) {
    std::vector<u32> words;
    for (const Move& m : moves) words.push_back(comparable_word(m));
    std::sort(words.begin(), words.end());
    return words;
}

// Random games from a few starts: at every position the search's full list
// holds the legal moves, word for word with their check flags, and its list of
// captures the legal captures but en passant (its target square is empty) and
// the promotions to a queen, captures or not; in check every legal move.
TEST(ListMakerAgainstLegalMoves, RandomGames) {
    const char* starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    };
    std::mt19937 random(20261217);
    int positions = 0;
    for (const char* fen : starts)
        for (int game = 0; game < 8; ++game) {
            c_stelling position(static_cast<const c_basis_stelling&>(game_from_fen(fen)));
            for (int ply = 0; ply < 80; ++ply) {
                c_keuze_lijst legal(&position);
                legal.fill();
                if (legal.count == 0) break;
                std::vector<Move> captures;
                for (const Move& m : legal) {
                    const bool capture = m.is_capture() && m.captured_type() != en_passant_marker;
                    const bool promotion = m.is_promotion();
                    if (position.side_in_check() || (capture && !promotion) ||
                        (promotion && m.promoted_type() == queen))
                        captures.push_back(m);
                }
                const std::vector<Move> all_moves(legal.begin(), legal.end());
                const std::vector<Move> searched = search_list_moves(position, 0);
                ASSERT_EQ(sorted_words(searched), sorted_words(all_moves)) << fen << " game " << game << " ply " << ply;
                ASSERT_EQ(sorted_words(search_list_moves(position, 1)), sorted_words(captures))
                    << fen << " game " << game << " ply " << ply;
                // A promotion the search flags as a check is one.
                for (const Move& m : searched)
                    if (m.is_promotion() && m.gives_check())
                        for (const Move& l : legal)
                            if (comparable_word(l) == comparable_word(m)) {
                                EXPECT_TRUE(l.gives_check()) << fen << " game " << game << " ply " << ply;
                            }
                ++positions;
                position.make_move(legal.moves[random() % legal.count]);
            }
        }
    EXPECT_GT(positions, 2000);
}

}  // namespace
