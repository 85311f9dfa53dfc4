#include "strong/strong_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "strong/strong_engine.h"
#include "support/positions.h"
#include "support/test_front_end.h"

namespace {

std::unique_ptr<c_strong_engine> strong_at_level(const c_notatie& game, int elo, u64 seed) {
    auto engine = std::make_unique<c_strong_engine>(game, &test_clock);
    s_level_setting level;
    level.limited = true;
    level.elo = elo;
    level.seed = seed;
    engine->set_level(level);
    engine->use_fixed_depth(strong_max_depth);
    return engine;
}

Move play_one(c_strong_engine& engine) {
    Move reply[1];
    u8 count = 1;
    engine.choose_move(reply, count);
    EXPECT_EQ(count, 1);
    return reply[0];
}

// The moves of a game the engine plays against itself from the start.
std::vector<u32> self_play(int elo, u64 seed, int plies) {
    c_notatie game;
    auto engine = strong_at_level(game, elo, seed);
    std::vector<u32> moves;
    for (int i = 0; i < plies; ++i) {
        const Move m = play_one(*engine);
        moves.push_back(m.value());
        if (!engine->move_made(m)) break;
    }
    return moves;
}

constexpr int table_levels[] = {least_level_elo, 1300, 1700, 2000, greatest_level_elo};

}  // namespace

TEST(StrongLevel, LimitsWeakenSteadilyAsTheLevelFalls) {
    s_level_limits higher = level_limits(greatest_level_elo);
    for (int elo = greatest_level_elo - 50; elo >= least_level_elo; elo -= 50) {
        const s_level_limits l = level_limits(elo);
        EXPECT_LE(l.depth, higher.depth) << elo;
        EXPECT_LE(l.nodes, higher.nodes) << elo;
        EXPECT_GE(l.margin, higher.margin) << elo;
        EXPECT_GE(l.depth, 1);
        higher = l;
    }
    EXPECT_LT(level_limits(least_level_elo).nodes, level_limits(greatest_level_elo).nodes);
    EXPECT_EQ(bounded_level_elo(-5), least_level_elo);
    EXPECT_EQ(bounded_level_elo(99999), greatest_level_elo);
}

// Over tables of root lines and many seeds, a choice never loses more than
// the margin, never walks into a mate, and keeps a found mate.
TEST(StrongLevel, ChoiceStaysWithinItsMargin) {
    struct s_case {
        std::vector<int> scores;
        int margin;
    };
    const s_case cases[] = {
        {{50, 40, 30, -20, -300, -900}, 60},
        {{50, 40, 30, -20, -300, -900}, 0},
        {{0, -10, -200, mated_in(4)}, 180},
        {{mate_in(3), 400, 390}, 180},
        {{120, 120, 120, 119, 118, 10}, 100},
        {{-50, mated_in(2), mated_in(4)}, 180},
        {{300}, 180},
    };
    for (const s_case& c : cases) {
        std::vector<s_level_line> lines(c.scores.size());
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i].score = c.scores[i];
        std::set<int> seen;
        for (u64 seed = 1; seed <= 400; ++seed) {
            const int i = choose_level_line(lines.data(), static_cast<int>(lines.size()), c.margin, seed, 0x1234);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(lines.size()));
            seen.insert(i);
            if (is_mate_score(c.scores[0])) {
                EXPECT_EQ(i, 0);
            }
            const int score = c.scores[static_cast<std::size_t>(i)];
            EXPECT_FALSE(score <= -mate_bound);
            EXPECT_LE(c.scores[0] - score, c.margin) << "margin " << c.margin;
        }
        // Every line within the margin is played sometimes, the best included.
        int within = 0;
        for (int s : c.scores) within += !is_mate_score(s) && c.scores[0] - s <= c.margin;
        if (!is_mate_score(c.scores[0])) {
            EXPECT_EQ(static_cast<int>(seen.size()), within);
        }
    }
}

// A level misses deep tactics, not a piece left to be taken.
TEST(StrongLevel, EveryLevelTakesAHangingPiece) {
    struct s_case {
        const char* fen;
        const char* capture;  // from and to squares
    };
    const s_case cases[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/3q4/2N2N2/PPPPPPPP/R1BQKB1R w KQkq - 0 4", "f3d4"},
        {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4", "f6h5"},
        {"4k3/8/8/3r4/8/8/3R4/4K3 w - - 0 1", "d2d5"},
    };
    for (const s_case& c : cases) {
        for (int elo : table_levels) {
            for (u64 seed = 1; seed <= 3; ++seed) {
                c_notatie game = game_from_fen(c.fen);
                auto engine = strong_at_level(game, elo, seed);
                EXPECT_EQ(coordinate_text(play_one(*engine)), c.capture) << c.fen << " at " << elo;
            }
        }
    }
}

// Over a table of positions, the move a level plays is one of the lines it
// searched, within its margin of the best of them.
TEST(StrongLevel, PlayedMoveStaysWithinTheMarginOverPositions) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
        "r2q1rk1/pp2bppp/2n1bn2/3p4/3P4/2NBBN2/PP3PPP/R2Q1RK1 w - - 0 11",
        "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
        "8/8/4k3/3p4/3P4/4K3/8/8 w - - 0 1",
    };
    for (const char* fen : fens) {
        for (int elo : table_levels) {
            for (u64 seed = 1; seed <= 3; ++seed) {
                c_notatie game = game_from_fen(fen);
                auto engine = strong_at_level(game, elo, seed);
                const Move played = play_one(*engine);
                const s_level_line* lines = nullptr;
                const int count = engine->last_level_lines(lines);
                ASSERT_GE(count, 1) << fen << " at " << elo;
                int index = -1;
                for (int i = 0; i < count; ++i)
                    if (lines[i].move.value() == played.value()) index = i;
                ASSERT_GE(index, 0) << fen << " at " << elo;
                EXPECT_LE(lines[0].score - lines[index].score, level_limits(elo).margin) << fen << " at " << elo;
            }
        }
    }
}

TEST(StrongLevel, TheSeedGivesTheSameGame) {
    for (int elo : {least_level_elo, 1700}) {
        const std::vector<u32> first = self_play(elo, 42, 24);
        EXPECT_EQ(self_play(elo, 42, 24), first) << elo;
        bool differs = false;
        for (u64 seed = 43; seed < 47 && !differs; ++seed) differs = self_play(elo, seed, 24) != first;
        EXPECT_TRUE(differs) << elo;
    }
}

// Several root lines: different moves, best first, the first the move played.
TEST(StrongLevel, MultiPvLinesAreDistinctAndOrdered) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
        "4k3/8/8/3r4/8/8/3R4/4K3 w - - 0 1",
    };
    for (const char* fen : fens) {
        c_notatie game = game_from_fen(fen);
        auto engine = std::make_unique<c_strong_engine>(game, &test_clock);
        s_strong_settings settings;
        settings.multipv = 4;
        engine->configure(settings);
        for (int depth = 1; depth <= 6; ++depth) {
            engine->use_fixed_depth(depth);
            const Move played = play_one(*engine);
            const c_strong_worker& w = engine->main_worker();
            ASSERT_GE(w.root_count(), 4);
            EXPECT_EQ(w.root_move(0).move.value(), played.value()) << fen;
            std::set<u32> moves;
            for (int i = 0; i < 4; ++i) {
                moves.insert(w.root_move(i).move.value());
                if (i > 0) {
                    EXPECT_LE(w.root_move(i).score, w.root_move(i - 1).score) << fen << " line " << i + 1;
                }
                EXPECT_GT(w.root_move(i).score, -infinite_score) << fen << " line " << i + 1;
            }
            EXPECT_EQ(moves.size(), 4u) << fen;
        }
    }
}

namespace {

// The levels were calibrated with the shared evaluation: a level searches
// exactly as the player without its own evaluation does.
TEST(StrongLevel, LevelsKeepTheSharedEvaluation) {
    const c_notatie game = game_from_fen("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4");
    s_search_features shared_eval;
    ASSERT_TRUE(switch_off_feature(shared_eval, "own_eval"));
    auto with_own = strong_at_level(game, greatest_level_elo, 7);
    auto without_own = strong_at_level(game, greatest_level_elo, 7);
    without_own->set_features(shared_eval);
    EXPECT_EQ(play_one(*with_own), play_one(*without_own));
    EXPECT_EQ(with_own->last_nodes(), without_own->last_nodes());
}

}  // namespace
