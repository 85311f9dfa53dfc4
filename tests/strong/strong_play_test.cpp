// The strong player in play: legal moves under the clock, the front end's
// stop, the report of each iteration, several threads, and its signature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "search/search_bench.h"
#include "strong/strong_bench.h"
#include "strong/strong_engine.h"
#include "support/positions.h"

namespace {

constexpr const char* middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 8";

class c_rule_stop final : public c_search_stop {
public:
    std::function<e_stop(int)> rule = [](int) { return e_stop::none; };
    int polls = 0;
    e_stop poll() override { return rule(++polls); }
};

class c_kept_reports final : public c_search_report {
public:
    struct s_kept {
        int depth;
        s_score score;
        std::vector<Move> pv;
        int multipv;
    };
    std::vector<s_kept> kept;
    void iteration_done(const s_iteration_report& r) override {
        kept.push_back({r.depth, r.score, std::vector<Move>(r.pv, r.pv + r.pv_length), r.multipv});
    }
};

// Both sides played by strong players on a short fixed time per move: every
// move is legal, and each search keeps within its time.
TEST(StrongPlay, PlaysLegalMovesOnTheClock) {
    s_clock clock;
    c_notatie game;
    auto engine = std::make_unique<c_strong_engine>(game, &clock);
    engine->limits.move_time_ms = 30;
    c_stelling pos;
    pos = static_cast<const c_basis_stelling&>(game);
    for (int ply = 0; ply < 24; ++ply) {
        Move replies[4];
        u8 count = 4;
        const e_status status = engine->choose_move(replies, count);
        ASSERT_TRUE(playable(status));
        ASSERT_GE(count, 1);
        ASSERT_TRUE(is_legal_move(pos, replies[0])) << ply;
        const Move played = legal_move(pos, std::string(square_text(replies[0].from)) + square_text(replies[0].to));
        pos.make_move(played);
        ASSERT_TRUE(engine->move_made(played));
    }
    // Taking moves back keeps the player's position with the game.
    ASSERT_TRUE(engine->move_taken_back());
    ASSERT_TRUE(engine->move_taken_back());
    Move replies[1];
    u8 count = 1;
    engine->choose_move(replies, count);
    EXPECT_EQ(count, 1);
}

TEST(StrongPlay, StopsOnTheFrontEndsWord) {
    s_clock clock;
    c_rule_stop stop;
    stop.rule = [](int polls) { return polls >= 20 ? e_stop::move_now : e_stop::none; };
    const c_notatie game = game_from_fen(middlegame);
    auto engine = std::make_unique<c_strong_engine>(game, &clock, &stop);
    engine->limits.infinite = true;  // only the front end ends it
    Move replies[8];
    u8 count = 8;
    EXPECT_EQ(engine->choose_move(replies, count), status_limit_reached);
    ASSERT_GE(count, 1);
    c_stelling pos(static_cast<const c_basis_stelling&>(game));
    EXPECT_TRUE(is_legal_move(pos, replies[0]));

    // Abandoned: no answer at all.
    stop.polls = 0;
    stop.rule = [](int polls) { return polls >= 3 ? e_stop::abandon : e_stop::none; };
    count = 8;
    EXPECT_EQ(engine->choose_move(replies, count), status_no_answer);
    EXPECT_EQ(count, 0);
}

// One report per completed iteration, deeper each time, each line legal from
// the root and starting with the move that would be played.
TEST(StrongPlay, ReportsEveryIteration) {
    c_kept_reports reports;
    const c_notatie game = game_from_fen(middlegame);
    auto engine = std::make_unique<c_strong_engine>(game, nullptr, nullptr, &reports);
    engine->use_fixed_depth(6);
    Move replies[1];
    u8 count = 1;
    engine->choose_move(replies, count);
    ASSERT_EQ(reports.kept.size(), 6u);
    for (std::size_t i = 0; i < reports.kept.size(); ++i) {
        EXPECT_EQ(reports.kept[i].depth, i + 1);
        c_stelling pos(static_cast<const c_basis_stelling&>(game));
        ASSERT_FALSE(reports.kept[i].pv.empty());
        for (const Move& m : reports.kept[i].pv) {
            ASSERT_TRUE(is_legal_move(pos, m)) << "depth " << i + 1;
            pos.make_move(m);
        }
    }
    EXPECT_TRUE(reports.kept.back().pv.front() == replies[0]);
}

// Two threads share the table: a legal answer, and (under the thread
// sanitizer) no data race.
TEST(StrongThreads, TwoThreadsSearchTogether) {
    for (const char* fen : {middlegame, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"}) {
        s_strong_bench_setup setup;
        setup.depth = 7;
        setup.threads = 2;
        setup.hash_mib = 4;
        const std::optional<s_strong_bench_result> r = strong_bench_search(fen, setup);
        ASSERT_TRUE(r);
        c_stelling pos = position_from_fen(fen);
        EXPECT_TRUE(is_legal_move(pos, r->move)) << fen;
        EXPECT_GE(r->depth, 7);
    }
    // A timed two-thread search stops on its clock.
    s_clock clock;
    const c_notatie game = game_from_fen(middlegame);
    auto engine = std::make_unique<c_strong_engine>(game, &clock);
    engine->limits.move_time_ms = 50;
    s_strong_settings settings;
    settings.threads = 2;
    engine->configure(settings);
    Move replies[1];
    u8 count = 1;
    EXPECT_EQ(engine->choose_move(replies, count), status_limit_reached);
    EXPECT_EQ(count, 1);
}

// The node total of fixed-depth one-thread searches of the bench positions.
// It changes only when the strong search or its evaluation changes; a change
// on purpose updates it here and names the new value in its commit message.
constexpr u64 strong_signature_depth_7 = 143790;
// The same with the material and shared evaluation the player had before its
// own (the levels still play with it).
constexpr u64 shared_eval_signature_depth_7 = 156082;

u64 strong_bench_nodes(const s_search_features& features) {
    u64 nodes = 0;
    s_strong_bench_setup setup;
    setup.depth = 7;
    setup.features = features;
    for (const s_bench_position& p : search_bench_positions) {
        const std::optional<s_strong_bench_result> r = strong_bench_search(p.fen, setup);
        EXPECT_TRUE(r) << p.name;
        if (r) nodes += r->nodes;
    }
    return nodes;
}

TEST(StrongBench, SignatureAtDepth7) {
    EXPECT_EQ(strong_bench_nodes(s_search_features{}), strong_signature_depth_7);
    s_search_features shared_eval;
    ASSERT_TRUE(switch_off_feature(shared_eval, "own_eval"));
    EXPECT_EQ(strong_bench_nodes(shared_eval), shared_eval_signature_depth_7);
}

}  // namespace

namespace {

// Three lines at every depth, ranked 1 to 3: distinct first moves, legal
// lines, scores that do not rise from one rank to the next, and the first
// line's move is the one played.
TEST(StrongPlay, MultiPvLinesAreDistinctAndOrdered) {
    c_kept_reports reports;
    const c_notatie game = game_from_fen(middlegame);
    auto engine = std::make_unique<c_strong_engine>(game, nullptr, nullptr, &reports);
    s_strong_settings settings;
    settings.multipv = 3;
    engine->configure(settings);
    engine->use_fixed_depth(6);
    Move replies[1];
    u8 count = 1;
    engine->choose_move(replies, count);
    ASSERT_EQ(reports.kept.size(), 18u);
    for (std::size_t at = 0; at < reports.kept.size(); at += 3) {
        const c_kept_reports::s_kept* lines = &reports.kept[at];
        for (int rank = 0; rank < 3; ++rank) {
            EXPECT_EQ(lines[rank].multipv, rank + 1);
            EXPECT_EQ(lines[rank].depth, lines[0].depth);
            c_stelling pos(static_cast<const c_basis_stelling&>(game));
            ASSERT_FALSE(lines[rank].pv.empty());
            for (const Move& m : lines[rank].pv) {
                ASSERT_TRUE(is_legal_move(pos, m));
                pos.make_move(m);
            }
        }
        EXPECT_FALSE(lines[0].pv.front() == lines[1].pv.front());
        EXPECT_FALSE(lines[0].pv.front() == lines[2].pv.front());
        EXPECT_FALSE(lines[1].pv.front() == lines[2].pv.front());
        EXPECT_GE(score_key(lines[0].score), score_key(lines[1].score));
        EXPECT_GE(score_key(lines[1].score), score_key(lines[2].score));
    }
    EXPECT_TRUE(reports.kept[15].pv.front() == replies[0]);

    // A position with fewer legal moves than lines gives one line a move.
    c_kept_reports few;
    auto cornered =
        std::make_unique<c_strong_engine>(game_from_fen("7k/8/8/8/8/8/6r1/7K w - - 0 1"), nullptr, nullptr, &few);
    cornered->configure(settings);
    cornered->use_fixed_depth(3);
    count = 1;
    cornered->choose_move(replies, count);
    EXPECT_TRUE(few.kept.empty());  // a single legal move is played without a search
}

// Asked for more lines than the root has moves, every legal move gets a line
// at every depth, late quiet king moves included: no root move is pruned or
// reduced away when several lines are searched.
TEST(StrongPlay, MultiPvGivesEveryRootMoveALine) {
    const c_notatie game = game_from_fen("7k/8/8/8/8/8/5PPP/6K1 w - - 0 1");
    c_stelling pos(static_cast<const c_basis_stelling&>(game));
    c_keuze_lijst legal(&pos);
    legal.fill();
    ASSERT_EQ(legal.count, 8);
    c_kept_reports reports;
    auto engine = std::make_unique<c_strong_engine>(game, nullptr, nullptr, &reports);
    s_strong_settings settings;
    settings.multipv = strong_max_multipv;
    engine->configure(settings);
    engine->use_fixed_depth(7);
    Move replies[1];
    u8 count = 1;
    engine->choose_move(replies, count);
    ASSERT_EQ(reports.kept.size(), 7u * 8u);
    for (std::size_t at = 0; at < reports.kept.size(); at += 8) {
        std::vector<u32> moves;
        for (int rank = 0; rank < 8; ++rank) {
            const c_kept_reports::s_kept& line = reports.kept[at + static_cast<std::size_t>(rank)];
            EXPECT_EQ(line.multipv, rank + 1);
            ASSERT_FALSE(line.pv.empty());
            moves.push_back(line.pv.front().value());
            // Searched, not left unscored: no mate is in reach either way.
            EXPECT_LT(std::abs(line.score.major), mate_major);
            if (rank > 0) {
                EXPECT_GE(score_key(reports.kept[at + static_cast<std::size_t>(rank) - 1].score),
                          score_key(line.score));
            }
        }
        std::vector<u32> all;
        for (const Move& m : legal) all.push_back(m.value());
        std::sort(moves.begin(), moves.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(moves, all) << "depth " << reports.kept[at].depth;
    }
}

}  // namespace
