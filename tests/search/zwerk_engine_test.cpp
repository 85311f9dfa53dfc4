#include <cctype>
#include <map>
#include <vector>

#include "board/keuze_lijst.h"
#include "driver/xboard/xboard_thinking.h"
#include "search_fixture.h"
#include "search_probe.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// A right-aligned whole number filling the field, blanks before it.
bool is_number_field(const std::string& field) {
    size_t k = field.find_first_not_of(' ');
    if (k == std::string::npos) return false;
    if (field[k] == '-') ++k;
    if (k == field.size()) return false;
    for (; k < field.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(field[k]))) return false;
    return true;
}

// depth (2), score (6), time (8), moves (10), two blanks, moves in column form.
bool is_thinking_line(const std::string& line) {
    return line.size() >= 32 && (line.size() - 28) % 4 == 0 && is_number_field(line.substr(0, 2)) &&
           is_number_field(line.substr(2, 6)) && is_number_field(line.substr(8, 8)) &&
           is_number_field(line.substr(16, 10)) && line.substr(26, 2) == "  ";
}

// H:MM:SS.T
bool is_clock(const std::string& text) {
    const std::string digits = "0123456789";
    return text.size() == 9 && text[1] == ':' && text[4] == ':' && text[7] == '.' &&
           text.find_first_not_of(digits + ":.") == std::string::npos;
}

struct s_choice {
    e_status status;
    std::vector<Move> replies;
    std::string output;
};

s_choice choose(c_zwerk_engine& engine, u8 capacity = 255) {
    std::vector<Move> replies(capacity);
    u8 count = capacity;
    c_captured_output captured;
    const e_status status = engine.choose_move(replies.data(), count);
    replies.resize(count);
    // The result the benchmark reads agrees with the choice.
    const s_search_result& last = engine.last_search();
    EXPECT_EQ(last.status, status);
    if (!replies.empty()) {
        EXPECT_EQ(last.move, replies[0]);
    }
    return {status, replies, captured.str()};
}

class SearchPlayer : public testing::Test {
protected:
    c_front_end_guard guard;
    void SetUp() override { test_clock.remaining = default_clock; }
};

TEST_F(SearchPlayer, NoSearchWithoutAChoice) {
    struct {
        const char* fen;
        e_status status;
        int replies;
    } cases[] = {
        {"3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", status_checkmated, 0},
        {"7k/5K2/6P1/8/8/8/8/8 b - - 0 1", status_stalemated, 0},
        {"k7/2K5/8/8/8/8/8/8 b - - 0 1", status_single_move, 1},
    };
    for (const auto& c : cases) {
        auto engine = engine_on(c.fen);
        const s_choice choice = choose(*engine);
        EXPECT_EQ(choice.status, c.status) << c.fen;
        EXPECT_EQ(choice.replies.size(), static_cast<size_t>(c.replies)) << c.fen;
        EXPECT_EQ(choice.output.find("left"), std::string::npos) << c.fen;
        EXPECT_EQ(choice.output.find("|I|"), std::string::npos) << c.fen;
        EXPECT_EQ(test_clock.remaining, default_clock);
    }
    auto engine = engine_on("k7/2K5/8/8/8/8/8/8 b - - 0 1");
    const s_choice choice = choose(*engine);
    EXPECT_EQ(choice.replies[0].from, square_named("a8"));
    EXPECT_EQ(choice.replies[0].to, square_named("a7"));
}

TEST_F(SearchPlayer, CheckmatedSidePrintsOnlyTheEmptyRootList) {
    auto engine = engine_on("3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1");
    EXPECT_EQ(choose(*engine).output, "\n");
}

// Iteration 1 finds the mate as a cut-off and keeps it as best; iteration 2
// tries it first, knows its score and ends the search.
TEST_F(SearchPlayer, MateInOneEndsInTheSecondIteration) {
    auto engine = engine_on("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
    const s_choice choice = choose(*engine);
    EXPECT_EQ(choice.status, status_mate_found);
    ASSERT_EQ(choice.replies.size(), 20u);
    EXPECT_EQ(choice.replies[0].from, square_named("d1"));
    EXPECT_EQ(choice.replies[0].to, square_named("d8"));
    const std::vector<std::string> expected = {
        "",
        "|Rd8+ -5-010|Rb1  -5+000 Rd7  -5+000 Rd6  -5+000 Rd5  -5+000 Rd4  -5+000",
        " Rd3  -5+000 Rd2  -5+000 Rf1  -5+000 Re1  -5+000 Rc1  -5+000 Ra1  -5+000",
        "  f3  -5+003  f4  -5+003  g3  -5+003  g4  -5+003  h3  -5+003  h4  -5+003",
        " Kf1  -5+005 Kh1  -5+005",
        "",
        "left 0:05:00.0 max 0:00:07.5 /40",
        " 1|h|   0 |   0 |   0 |-M+000| Rd8+",
        " 1|I|  20 |  20 |  19 |-M+000|",
        " 2|h|   0 |   0 |   0 |-M+000| Rd8+",
        " 2|I|  20 |  20 |  19 |+M+000|",
        "--| |  20 |  20 |  19 |",
    };
    const std::vector<std::string> lines = lines_of(choice.output);
    ASSERT_GE(lines.size(), expected.size() + 2);
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << k;
    const std::string& statistics = lines[expected.size()];
    EXPECT_TRUE(is_clock(statistics.substr(0, 9))) << statistics;
    EXPECT_EQ(statistics.substr(9, 47), "|H|vg    0  tr    0  lg    0 |sf    0  cl    0 ");
    EXPECT_EQ(lines[expected.size() + 1].substr(0, 15), "Rd8+ -M+000    ");
    // Three lines of four replies after the mate.
    EXPECT_EQ(lines.size(), expected.size() + 4);
}

TEST_F(SearchPlayer, EveryRootMoveExactEndsTheIteration) {
    auto engine = engine_on("8/8/8/8/3k4/8/8/K1n5 w - - 0 1");  // any move leaves king and knight against king
    const s_choice choice = choose(*engine);
    EXPECT_EQ(choice.status, status_settled);
    EXPECT_EQ(choice.replies.size(), 2u);
    // In the first iteration Kb2 is cut by futility (black keeps a knight on
    // material alone); the second finds it exact as well and stops.
    EXPECT_NE(choice.output.find("\n 2|K|"), std::string::npos) << choice.output;
    EXPECT_EQ(choice.output.find(" 3|"), std::string::npos) << choice.output;
}

TEST_F(SearchPlayer, RepeatingMoveIsMarkedAndScoredAsDraw) {
    c_notatie game;
    append_moves(game, {"g1f3", "g8f6", "f3g1"});
    auto engine = engine_on(game);
    const c_search_probe probe(*engine);
    probe.prepare_root();
    const s_ply& root = probe.root();
    u8 index;
    ASSERT_TRUE(find_move(root, move_key{square_named("f6"), square_named("g8")}, index));
    EXPECT_EQ(root.moves[index].key, key_repetition);
    EXPECT_EQ(root.moves[index].flags, entry_repeats | entry_exact);
    int marked = 0;
    for (int i = 0; i < root.count; ++i) marked += root.moves[i].key == key_repetition;
    EXPECT_EQ(marked, 1);

    c_recorded_report recorded;
    auto listened = engine_on(game, &recorded);
    listened->use_fixed_depth(3);
    const s_choice choice = choose(*listened);
    const s_score repeated = recorded.reply_score(square_named("f6"), square_named("g8"));
    EXPECT_EQ(repeated.major, 0);
    EXPECT_EQ(repeated.minor, 0);
    EXPECT_TRUE(playable(choice.status));
}

TEST_F(SearchPlayer, RepetitionNeedsThreeReversibleMoves) {
    struct {
        std::initializer_list<const char*> moves;
        const char* from;
        const char* to;
        bool marked;
    } cases[] = {
        {{"e2e4", "g8f6", "g1f3", "f6g8", "f3g1"}, "g8", "f6", true},
        {{"g1f3", "g8f6"}, "f3", "g1", false},
        // The knight that comes back took a pawn on the way: no repetition.
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f3e5", "g8f6", "e5f3"}, "f6", "g8", false},
    };
    for (const auto& c : cases) {
        c_notatie game;
        append_moves(game, c.moves);
        auto engine = engine_on(game);
        const c_search_probe probe(*engine);
        probe.prepare_root();
        const s_ply& root = probe.root();
        u8 index;
        ASSERT_TRUE(find_move(root, move_key{square_named(c.from), square_named(c.to)}, index));
        EXPECT_EQ(root.moves[index].key == key_repetition, c.marked) << c.from << c.to;
        EXPECT_EQ((root.moves[index].flags & entry_repeats) != 0, c.marked) << c.from << c.to;
    }
}

TEST_F(SearchPlayer, EnPassantThatExposesTheKingIsNeverAnswered) {
    auto engine = engine_on("8/8/8/KPp4r/8/8/8/7k w - c6 0 2");
    engine->use_fixed_depth(3);
    const s_choice choice = choose(*engine);
    const c_search_probe probe(*engine);
    const s_ply& root = probe.root();
    EXPECT_EQ(root.legal, root.count - 1);
    EXPECT_EQ(choice.replies.size(), static_cast<size_t>(root.legal));
    for (const Move& m : choice.replies) {
        EXPECT_NE(m.captured_type(), en_passant_marker);
        EXPECT_TRUE(is_legal_move(probe.position(), m));
    }
}

TEST_F(SearchPlayer, StalemateBelowTheRootIsAnExactDraw) {
    c_recorded_report recorded;
    auto engine = engine_on("7k/5K2/8/6P1/8/p7/P7/8 w - - 0 1", &recorded);  // g6 stalemates
    engine->use_fixed_depth(2);
    choose(*engine);
    const s_ply& root = c_search_probe(*engine).root();
    u8 index;
    ASSERT_TRUE(find_move(root, move_key{square_named("g5"), square_named("g6")}, index));
    EXPECT_TRUE(root.moves[index].flags & entry_exact);
    const s_score stalemate = recorded.reply_score(square_named("g5"), square_named("g6"));
    EXPECT_EQ(stalemate.major, 0);
    EXPECT_EQ(stalemate.minor, 0);
}

struct s_snapshot {
    c_stelling position;
    s_material material;
    u16 record_count, line_count, irreversible_count;
    std::vector<u32> record_moves;

    explicit s_snapshot(c_zwerk_engine& e)
        : position(c_search_probe(e).position()),
          material(c_search_probe(e).material()),
          record_count(e.record.count),
          line_count(c_search_probe(e).line_count()),
          irreversible_count(c_search_probe(e).irreversible_count()) {
        for (int j = 0; j < e.record.count; ++j) record_moves.push_back(e.record.moves[j].value());
    }
    void expect_equal(const s_snapshot& o, const Move& m) const {
        const std::string where = std::to_string(m.from) + "-" + std::to_string(m.to);
        for (int sq = 0; sq < 64; ++sq) EXPECT_EQ(position.board[sq], o.position.board[sq]) << where;
        EXPECT_EQ(position.moved, o.position.moved) << where;
        EXPECT_EQ(position.en_passant, o.position.en_passant) << where;
        EXPECT_EQ(position.side, o.position.side) << where;
        EXPECT_EQ(position.hash_key, o.position.hash_key) << where;
        EXPECT_EQ(position.occupied, o.position.occupied) << where;
        EXPECT_EQ(material.balance, o.material.balance) << where;
        EXPECT_EQ(material.count[0], o.material.count[0]) << where;
        EXPECT_EQ(material.count[1], o.material.count[1]) << where;
        EXPECT_EQ(record_count, o.record_count) << where;
        EXPECT_EQ(record_moves, o.record_moves) << where;
        EXPECT_EQ(line_count, o.line_count) << where;
        EXPECT_EQ(irreversible_count, o.irreversible_count) << where;
    }
};

// Two plies deep, so that the en-passant square restored on take-back is tested too.
TEST_F(SearchPlayer, MoveMadeThenTakenBackRestoresEverything) {
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 b kq - 0 1"}) {
        auto engine = engine_on(fen);
        const c_search_probe probe(*engine);
        const s_snapshot before(*engine);
        c_stelling root_copy(probe.position());
        c_keuze_lijst moves(&root_copy);
        moves.fill();
        for (const Move& m : moves) {
            ASSERT_TRUE(engine->move_made(m));
            const s_snapshot middle(*engine);
            EXPECT_EQ(probe.material().balance, material_init(probe.position()).balance);
            c_stelling reply_copy(probe.position());
            c_keuze_lijst replies(&reply_copy);
            replies.fill();
            for (const Move& r : replies) {
                ASSERT_TRUE(engine->move_made(r));
                ASSERT_TRUE(engine->move_taken_back());
                s_snapshot(*engine).expect_equal(middle, r);
            }
            ASSERT_TRUE(engine->move_taken_back());
            s_snapshot(*engine).expect_equal(before, m);
        }
        EXPECT_FALSE(engine_on(game_from_fen(fen))->move_taken_back());  // nothing to take back
    }
}

TEST_F(SearchPlayer, FollowsTheGameLikeARebuiltPlayer) {
    c_notatie game;
    append_moves(game, {"e2e4", "d7d5", "e4d5", "g8f6", "f1b5", "c7c6", "d5c6", "d8d2"});
    auto built = engine_on(game);
    c_notatie start;
    auto followed = engine_on(start);
    for (int j = 0; j < game.count; ++j) followed->move_made(game.moves[j]);
    s_snapshot(*followed).expect_equal(s_snapshot(*built), game.moves[game.count - 1]);
    EXPECT_EQ(c_search_probe(*followed).irreversible_count(), 6);
}

TEST_F(SearchPlayer, XboardThinkingLinesOnlyWithPost) {
    const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";
    s_xboard_settings settings;
    c_xboard_thinking xboard(std::cout, settings);
    auto engine = engine_on(fen, &xboard);
    engine->use_fixed_depth(3);
    EXPECT_EQ(choose(*engine).output, "");

    settings.post = true;
    engine = engine_on(fen, &xboard);
    engine->use_fixed_depth(3);
    const s_choice choice = choose(*engine);
    const std::vector<std::string> lines = lines_of(choice.output);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_TRUE(is_thinking_line(line)) << line;
    // Qxf7 mates: the front end sees a large positive score.
    EXPECT_EQ(choice.status, status_mate_found);
    EXPECT_EQ(lines.back().substr(0, 8), " 2 20000");
}

class ThinkingLines : public SearchPlayer {
protected:
    std::unique_ptr<c_zwerk_engine> engine = engine_on(c_notatie());
    c_search_probe probe{*engine};
    u8 e2e4 = 0;

    void SetUp() override {
        SearchPlayer::SetUp();
        probe.prepare_root();
        s_ply& root = probe.root();
        ASSERT_TRUE(find_move(root, move_key{square_named("e2"), square_named("e4")}, e2e4));
        root.depth = 3;
        root.best.kind = kind_none;
        c_stelling after(probe.position());
        after.make_move(root.moves[e2e4].move);
        Move* pv = probe.ply(2).pv;
        pv[2] = make_move_word(after, square_named("e7"), square_named("e5"));
        after.make_move(pv[2]);
        pv[3] = make_move_word(after, square_named("g1"), square_named("f3"));
        end_pv(pv, 4);
        u32* counters = probe.counters();
        u32* previous = probe.previous();
        counters[0] = 5230;
        counters[1] = 1200;
        counters[2] = 450;
        previous[0] = 5230 - 523;
        previous[1] = 1200 - 120;
        previous[2] = 450 - 45;
    }
    std::string report(s_score s) {
        c_captured_output captured;
        probe.report_root_move(e2e4, s);
        return captured.str();
    }
};

TEST_F(ThinkingLines, RootMoveLine) {
    EXPECT_EQ(report({0, 12}), "\n 3|h| 523 | 120 |  45 | 0+012|  e4   e5  Nf3 ");
    EXPECT_EQ(probe.previous()[0], 5230u);
    EXPECT_EQ(probe.root_reply(e2e4).from, square_named("e7"));
    // Shown again only when it is better, or equal after the first iteration.
    probe.root().best = s_result{{0, 12}, kind_evaluated};
    end_pv(probe.ply(2).pv, 2);
    EXPECT_EQ(report({0, 12}), "\n 3|h|   0 |   0 |   0 | 0+012|  e4 ");
    EXPECT_FALSE(is_move(probe.root_reply(e2e4)));
    EXPECT_EQ(report({0, 13}), "");
    probe.root().depth = 1;
    EXPECT_EQ(report({0, 12}), "");
}

TEST_F(SearchPlayer, ComposedPositionWith218Moves) {
    auto engine = engine_on("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    engine->use_fixed_depth(3);
    const s_choice choice = choose(*engine);
    const c_search_probe probe(*engine);
    EXPECT_EQ(probe.root().count, 218);
    EXPECT_EQ(choice.replies.size(), 218u);
    EXPECT_TRUE(playable(choice.status));
    EXPECT_TRUE(is_legal_move(probe.position(), choice.replies[0]));
}

// The record holds 500 moves; the search path goes on beyond it.
TEST_F(SearchPlayer, SearchesAtTheEndOfAFullRecord) {
    c_notatie game;
    while (game.count < c_notatie::max_moves - 4) append_moves(game, {"g1f3", "g8f6", "f3g1", "f6g8"});
    auto engine = engine_on(game);
    const c_search_probe probe(*engine);
    engine->use_fixed_depth(4);
    for (int extra = 0; extra <= 4; ++extra) {
        const s_snapshot before(*engine);
        const s_choice choice = choose(*engine);
        ASSERT_TRUE(playable(choice.status));
        EXPECT_TRUE(is_legal_move(probe.position(), choice.replies[0]));
        s_snapshot(*engine).expect_equal(before, choice.replies[0]);
        if (extra < 4) {
            ASSERT_TRUE(engine->move_made(choice.replies[0]));
        }
    }
    EXPECT_EQ(engine->record.count, c_notatie::max_moves);
    // A move beyond the record is refused and changes nothing.
    const s_snapshot full(*engine);
    c_stelling copy(probe.position());
    c_keuze_lijst moves(&copy);
    moves.fill();
    EXPECT_FALSE(engine->move_made(moves.moves[0]));
    s_snapshot(*engine).expect_equal(full, moves.moves[0]);
}

// Iterations stop at the depth limit, which is never above 15.
TEST_F(SearchPlayer, IterationsStopAtTheDepthLimit) {
    c_recorded_report recorded;
    auto engine = engine_on("8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", &recorded);
    const c_search_probe probe(*engine);
    EXPECT_EQ(probe.depth_limit(), 15);
    engine->use_fixed_depth(40);
    EXPECT_EQ(probe.depth_limit(), 15);
    engine->use_fixed_depth(4);
    const s_choice choice = choose(*engine);
    EXPECT_EQ(choice.status, status_limit_reached);
    ASSERT_EQ(recorded.iterations.size(), 4u);
    EXPECT_EQ(recorded.iterations.back().depth, 4);
    // Each iteration ranks a move and shows its line, the move to play first.
    for (const s_iteration_report& r : recorded.iterations) ASSERT_GT(r.pv_length, 0);
    EXPECT_EQ(recorded.iterations.back().pv[0], choice.replies[0]);
}

// Each root move with its ordering score, as the root list shows them.
std::map<std::string, std::string> root_list_cells(const std::string& output) {
    std::map<std::string, std::string> cells;
    const std::vector<std::string> lines = lines_of(output);
    for (size_t k = 1; k < lines.size() && !lines[k].empty(); ++k)
        for (size_t c = 0; c + 12 <= lines[k].size(); c += 12)
            cells[lines[k].substr(c + 1, 4)] = lines[k].substr(c + 6, 6);
    return cells;
}

TEST_F(SearchPlayer, RepeatedChoiceKeepsTheRootList) {
    auto engine = engine_on("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
    engine->use_fixed_depth(3);
    const s_choice first = choose(*engine);
    const s_choice second = choose(*engine);
    EXPECT_EQ(first.status, second.status);
    EXPECT_EQ(first.replies, second.replies);
    const auto cells = root_list_cells(first.output);
    EXPECT_EQ(cells.size(), c_search_probe(*engine).root().count);
    EXPECT_EQ(root_list_cells(second.output), cells);
}

}  // namespace
