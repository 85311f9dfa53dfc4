// Searches that end inside an iteration: by their deadline, by the front end's
// word, or abandoned; and the depth and time limits of the clock.
#include <gtest/gtest.h>

#include <functional>

#include "board/keuze_lijst.h"
#include "search_fixture.h"
#include "search_probe.h"

namespace {

constexpr const char* middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 8";

// Answers the search from a rule that sees the engine.
class c_rule_stop final : public c_search_stop {
public:
    std::function<e_stop(int)> rule;
    int polls = 0;
    bool fired = false;

    e_stop poll() override {
        const e_stop answer = rule(++polls);
        fired = fired || answer != e_stop::none;
        return answer;
    }
};

struct s_answer {
    e_status status;
    u8 count;
    Move first;
    std::string output;
};

s_answer ask(c_zwerk_engine& engine) {
    Move replies[list_capacity];
    u8 count = list_capacity;
    c_captured_output captured;
    const e_status status = engine.choose_move(replies, count);
    return {status, count, count > 0 ? replies[0] : Move{}, captured.str()};
}

bool same_move(const Move& a, const Move& b) {
    return a.from == b.from && a.to == b.to && a.promotion_index() == b.promotion_index();
}

class SearchStop : public testing::Test {
protected:
    c_front_end_guard guard;
    s_clock clock;
    s_player_limits limits;
    c_rule_stop stop;
    const c_notatie game = game_from_fen(middlegame);

    void SetUp() override {
        limits.move_time_ms = 1000 * 1000;  // no deadline within any test
    }
    std::unique_ptr<c_zwerk_engine> engine() {
        auto e = std::make_unique<c_zwerk_engine>(game, &clock, &stop, &test_thinking);
        e->limits = limits;
        return e;
    }
};

// Wherever the search is cut, its answer is a legal move and the player's
// position, material and line are as before.
TEST_F(SearchStop, CutSearchAnswersALegalMoveAndRestoresThePosition) {
    for (int at_poll : {1, 2, 7, 40, 150}) {
        stop.polls = 0;
        stop.rule = [at_poll](int poll) { return poll == at_poll ? e_stop::move_now : e_stop::none; };
        auto e = engine();
        const c_search_probe probe(*e);
        const u32 key = probe.position().hash_key;
        const i16 balance = probe.material().balance;
        const s_answer answer = ask(*e);
        EXPECT_EQ(answer.status, status_limit_reached) << at_poll;
        ASSERT_GT(answer.count, 0) << at_poll;
        EXPECT_TRUE(is_legal_move(probe.position(), answer.first)) << at_poll;
        EXPECT_EQ(probe.position().hash_key, key) << at_poll;
        EXPECT_EQ(probe.material().balance, balance) << at_poll;
        EXPECT_EQ(probe.line_count(), 0) << at_poll;
        EXPECT_NE(answer.output.find("|C|"), std::string::npos) << at_poll;
    }
}

// A deadline in the past cuts the first iteration at its first check.
TEST_F(SearchStop, DeadlineCutsTheSearch) {
    limits.move_time_ms = 1;  // the least search: 2 ms
    auto e = std::make_unique<c_zwerk_engine>(game, &clock, nullptr, &test_thinking);
    e->limits = limits;
    const c_search_probe probe(*e);
    const s_answer answer = ask(*e);
    EXPECT_EQ(answer.status, status_limit_reached);
    ASSERT_GT(answer.count, 0);
    EXPECT_TRUE(is_legal_move(probe.position(), answer.first));
    EXPECT_EQ(probe.deadline_ms() - probe.start_clock(), 2);
}

// Cut before the first root move of an iteration is done: the move of the
// last complete iteration is played, and the cut line shows its score.
TEST_F(SearchStop, CutIterationKeepsTheLastCompleteIterationsMove) {
    auto reference = engine();
    reference->use_fixed_depth(3);
    stop.rule = [](int) { return e_stop::none; };
    const s_answer complete = ask(*reference);

    c_zwerk_engine* watched = nullptr;
    stop.rule = [&watched](int) {
        const s_ply& root = c_search_probe(*watched).root();
        return root.depth == 4 && root.best_index == no_index ? e_stop::move_now : e_stop::none;
    };
    auto e = engine();
    watched = e.get();
    const s_answer cut = ask(*e);
    ASSERT_TRUE(stop.fired);
    EXPECT_TRUE(same_move(cut.first, complete.first));
    EXPECT_NE(cut.output.find("\n 4|C|"), std::string::npos) << cut.output;
}

// Cut after another root move beat the first one in the cut iteration: that move is played.
TEST_F(SearchStop, CutIterationPlaysABetterMoveItHasProved) {
    c_zwerk_engine* watched = nullptr;
    Move proved{};
    stop.rule = [&watched, &proved](int) {
        const s_ply& root = c_search_probe(*watched).root();
        if (root.depth < 2 || root.best_index == no_index || root.best_index == root.order[0]) return e_stop::none;
        proved = root.moves[root.best_index].move;
        return e_stop::move_now;
    };
    auto e = engine();
    watched = e.get();
    const s_answer cut = ask(*e);
    ASSERT_TRUE(stop.fired) << "no iteration changed its mind";
    EXPECT_TRUE(same_move(cut.first, proved));
}

// Abandoned: no move at all, and the next choice starts afresh.
TEST_F(SearchStop, AbandonedSearchAnswersNothing) {
    stop.rule = [](int poll) { return poll == 3 ? e_stop::abandon : e_stop::none; };
    auto e = engine();
    const c_search_probe probe(*e);
    const u32 key = probe.position().hash_key;
    const s_answer answer = ask(*e);
    EXPECT_EQ(answer.status, status_no_answer);
    EXPECT_EQ(answer.count, 0);
    EXPECT_EQ(probe.status(), 0);
    EXPECT_EQ(e->last_search().status, status_no_answer);
    EXPECT_EQ(probe.position().hash_key, key);

    stop.rule = [](int) { return e_stop::none; };
    e->use_fixed_depth(2);
    const s_answer again = ask(*e);
    EXPECT_EQ(again.status, status_limit_reached);
    EXPECT_TRUE(is_legal_move(probe.position(), again.first));
}

// "sd": no iteration beyond the depth limit, however much time is left.
TEST_F(SearchStop, DepthLimitIsObeyed) {
    stop.rule = [](int) { return e_stop::none; };
    limits.depth = 2;
    auto e = engine();
    const s_answer answer = ask(*e);
    EXPECT_EQ(answer.status, status_limit_reached);
    EXPECT_NE(answer.output.find("\n 2|I|"), std::string::npos) << answer.output;
    EXPECT_EQ(answer.output.find("\n 3|"), std::string::npos) << answer.output;
}

// "st": the fixed move time, less the GUI's delay (none here) and a 50 ms margin, is the search's deadline.
TEST_F(SearchStop, MoveTimeIsTheDeadline) {
    stop.rule = [](int) { return e_stop::none; };
    limits.move_time_ms = 1000;
    limits.depth = 1;
    auto e = engine();
    ask(*e);
    const c_search_probe probe(*e);
    EXPECT_EQ(probe.deadline_ms() - probe.start_clock(), 950);
    EXPECT_TRUE(probe.deadline_set());
}

// A node limit cuts the search once that many moves are generated.
TEST_F(SearchStop, NodeLimitCutsTheSearch) {
    stop.rule = [](int) { return e_stop::none; };
    limits.nodes = 20000;
    auto e = engine();
    const s_answer answer = ask(*e);
    EXPECT_EQ(answer.status, status_limit_reached);
    EXPECT_NE(answer.output.find("|C|"), std::string::npos);
    EXPECT_LT(e->last_search().counters[0], 40000u);
}

// The budget line shows the moves to go of a 40-move session counting down.
TEST_F(SearchStop, SessionMovesToGoInTheBudgetLine) {
    stop.rule = [](int) { return e_stop::none; };
    limits.move_time_ms = 0;
    clock.moves_per_session = 40;
    limits.depth = 1;
    const struct {
        int knight_tours;  // each: four half-moves, two own moves of each side
        const char* shown;
    } cases[] = {{0, "/40"}, {1, "/38"}, {19, "/2"}, {20, "/40"}};
    for (const auto& c : cases) {
        c_notatie shuffled = game_from_fen(middlegame);
        for (int k = 0; k < c.knight_tours; ++k) append_moves(shuffled, {"f3g1", "c6b8", "g1f3", "b8c6"});
        auto e = std::make_unique<c_zwerk_engine>(shuffled, &clock, &stop, &test_thinking);
        e->limits = limits;
        const s_answer answer = ask(*e);
        EXPECT_NE(answer.output.find(std::string(" ") + c.shown + "\n"), std::string::npos)
            << c.knight_tours << answer.output;
    }
}

}  // namespace
