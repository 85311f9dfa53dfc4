#include "strong/strong_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/legal_moves.h"
#include "files/random_game.h"
#include "support/positions.h"
#include "support/test_front_end.h"

namespace {

std::unique_ptr<c_strong_engine> strong_on(const c_notatie& game, c_search_stop* stop = nullptr,
                                           c_search_report* report = nullptr) {
    return std::make_unique<c_strong_engine>(game, &test_clock, stop, report);
}

// The move the player chooses at a fixed depth.
Move choose_at_depth(c_strong_engine& engine, int depth) {
    engine.use_fixed_depth(depth);
    Move reply[1];
    u8 count = 1;
    engine.choose_move(reply, count);
    EXPECT_EQ(count, 1);
    return reply[0];
}

// The side to move mates in at most n moves, by trying every line.
bool mates_within(c_stelling& pos, int n) {
    c_keuze_lijst moves(&pos);
    moves.fill();
    for (const Move& m : moves) {
        const u8 saved = pos.make_move(m);
        bool mates = false;
        c_keuze_lijst replies(&pos);
        replies.fill();
        if (replies.count == 0) {
            mates = pos.side_in_check();
        } else if (n > 1) {
            mates = true;
            for (const Move& r : replies) {
                const u8 saved_reply = pos.make_move(r);
                mates = mates_within(pos, n - 1);
                pos.unmake_move(r, saved_reply);
                if (!mates) break;
            }
        }
        pos.unmake_move(m, saved);
        if (mates) return true;
    }
    return false;
}

struct s_mate_case {
    const char* fen;
    int moves;  // the shortest mate, in moves of the side to move
};

// The player finds the shortest mate and says its distance; a line-by-line
// search confirms that no shorter mate exists.
TEST(StrongEngine, FindsMatesInOneToThree) {
    const s_mate_case cases[] = {
        {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", 1},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1},
        {"3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", 1},
        {"r1b2k1r/ppp1bppp/8/1B1Q4/5q2/2P5/PPP2PPP/R3R1K1 w - - 1 1", 2},
        {"6k1/pp4p1/2p5/2bp4/8/P5Pb/1P3rrP/2BRRN1K b - - 0 1", 2},
        {"7k/8/8/6K1/8/8/8/R7 w - - 0 1", 2},
        {"6k1/8/8/6K1/8/8/8/R7 w - - 0 1", 3},
        {"r7/8/8/8/6k1/8/8/6K1 b - - 0 1", 3},
    };
    for (const s_mate_case& c : cases) {
        c_notatie game = game_from_fen(c.fen);
        c_stelling pos(static_cast<const c_basis_stelling&>(game));
        ASSERT_TRUE(mates_within(pos, c.moves)) << c.fen;
        if (c.moves > 1) {
            ASSERT_FALSE(mates_within(pos, c.moves - 1)) << c.fen;
        }
        auto engine = strong_on(game);
        choose_at_depth(*engine, 2 * c.moves + 4);
        EXPECT_EQ(engine->last_search().status, status_mate_found) << c.fen;
        // Seen from the side that replies: mated after 2n - 2 more plies.
        EXPECT_EQ(engine->last_search().score.major, -mate_major) << c.fen;
        EXPECT_EQ(engine->last_search().score.minor, 2 * c.moves - 2) << c.fen;
    }
}

// A quiet sacrifice that leaves the other side in zugzwang: a null move
// would refute it, so deep enough its cut must be verified without one.
TEST(StrongEngine, FindsAMateThatAZugzwangHides) {
    const char* fen = "kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1";
    c_notatie game = game_from_fen(fen);
    c_stelling pos(static_cast<const c_basis_stelling&>(game));
    ASSERT_TRUE(mates_within(pos, 2));
    auto engine = strong_on(game);
    choose_at_depth(*engine, 20);
    EXPECT_EQ(engine->last_search().status, status_mate_found);
    EXPECT_EQ(engine->last_search().score.minor, 2);
}

}  // namespace

namespace {

// Plays the moves of a game on the record.
c_notatie game_with(const char* fen, std::initializer_list<const char*> moves) {
    c_notatie game = game_from_fen(fen);
    append_moves(game, moves);
    return game;
}

// A side far behind takes a repetition when it can, and scores it as a draw;
// the side far ahead avoids the same repetition.
TEST(StrongEngine, RepetitionsScoreAsDraws) {
    // White, a queen and a rook down, shuffles a knight; going back to g1
    // repeats the position after its second move.
    const char* fen = "k7/1r6/8/8/8/8/q7/6NK w - - 0 1";
    auto behind = strong_on(game_with(fen, {"g1f3", "a8b8", "f3g1", "b8a8", "g1f3", "a8b8"}));
    const Move m = choose_at_depth(*behind, 6);
    EXPECT_EQ(m.from, square_named("f3"));
    EXPECT_EQ(m.to, square_named("g1"));
    EXPECT_EQ(behind->last_search().score.major, 0);
    EXPECT_EQ(behind->last_search().score.minor, 0);

    // Black to move, far ahead: the repeating king move is not chosen.
    auto ahead = strong_on(game_with(fen, {"g1f3", "a8b8", "f3g1", "b8a8", "g1f3"}));
    const Move n = choose_at_depth(*ahead, 6);
    EXPECT_FALSE(n.from == square_named("a8") && n.to == square_named("b8"));
    EXPECT_LT(score_key(ahead->last_search().score), score_key({-3, 0}));
}

// Ninety-nine reversible moves without a repetition, and the side far ahead
// has only reversible moves left: each reaches the hundredth, a draw, where
// the same position without the history is won.
TEST(StrongEngine, FiftyMoveDrawScoresAsDraw) {
    const char* fen = "k7/1r6/8/8/8/8/q7/6NK w - - 0 1";
    c_notatie game = game_from_fen(fen);
    c_strong_position walk;
    walk.set(game);
    c_random_moves random(7);
    while (game.count < 99) {
        c_keuze_lijst list(&walk.board);
        list.fill();
        ASSERT_GT(list.count, 0);
        Move m = list.moves[random.next() % list.count];
        walk.make(m);
        c_keuze_lijst replies(&walk.board);
        replies.fill();
        const bool usable = !is_irreversible(m) && !walk.repeated() && replies.count > 0 && !m.gives_check();
        if (!usable) {
            walk.unmake();
            continue;
        }
        ASSERT_TRUE(game.put_move(game.count, m));
    }
    ASSERT_EQ(walk.reversible_count(), 99);
    auto engine = strong_on(game);
    const Move m = choose_at_depth(*engine, 5);
    EXPECT_FALSE(is_irreversible(m));
    EXPECT_EQ(engine->last_search().score.major, 0);
    EXPECT_EQ(engine->last_search().score.minor, 0);

    c_notatie fresh;
    fresh.set_start(walk.board);
    auto without_history = strong_on(fresh);
    choose_at_depth(*without_history, 5);
    EXPECT_LT(score_key(without_history->last_search().score), score_key({-3, 0})) << fen_text(walk.board);
}

}  // namespace
