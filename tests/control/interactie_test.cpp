#include "control/interactie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/console/console_messages.h"
#include "driver/shared/console_capture.h"
#include "driver/xboard/xboard_messages.h"
#include "support/controller_probe.h"
#include "support/fake_engine.h"
#include "support/positions.h"
#include "support/test_front_end.h"

namespace {

class Interactie : public testing::Test {
protected:
    c_interactie controller{test_output};
    c_console_messages console_words{test_output};  // the controller's news at the console
    s_xboard_settings xboard_settings;
    c_xboard_messages xboard_words{std::cout, xboard_settings};  // and in xboard's words
    c_front_end_guard guard;
    std::string log;

    Interactie() { controller.set_listener(&console_words); }

    // The news in xboard's words (the console's text silenced) or the console's.
    void hear_as(bool xboard_gui) {
        if (xboard_gui)
            controller.set_listener(&xboard_words);
        else
            controller.set_listener(&console_words);
    }

    void play(const std::vector<std::string>& moves) {
        for (const std::string& text : moves)
            ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, text))) << text;
    }
    // Fake players that log their calls in place of the real ones.
    void use_fake_players(e_status book_status = status_no_answer, Move book_reply = {}) {
        c_controller_probe::replace_players(controller,
                                            new c_fake_engine(controller.game(), "book", log, book_status, book_reply),
                                            new c_fake_engine(controller.game(), "search", log));
    }
};

TEST_F(Interactie, StartsWithBothSidesHumanAndABookPlayer) {
    EXPECT_EQ(controller.side_kind(white), e_player_kind::human);
    EXPECT_EQ(controller.side_kind(black), e_player_kind::human);
    EXPECT_EQ(controller.result(), result_none);
    EXPECT_EQ(controller.game().legal_moves.count, 20);
    EXPECT_TRUE((c_controller_probe::book_player(controller) != nullptr));
    EXPECT_FALSE(controller.has_search_player());
}

TEST_F(Interactie, RecognisesOnlyASingleLegalMove) {
    const struct {
        const char* text;
        bool found;
    } cases[] = {{"e4", true}, {"Nf3", true}, {"Pf3", true}, {"e5", false}, {"Ke2", false}, {"", false}};
    for (const auto& c : cases) {
        ParseBuffer buffer;
        set_parse_text(buffer, c.text);
        Move m;
        EXPECT_EQ(controller.recognise_move(buffer, m), c.found) << c.text;
    }
}

TEST_F(Interactie, PlayersFollowEveryChangeSearchPlayerFirst) {
    use_fake_players();
    play({"e2e4"});
    EXPECT_TRUE(controller.take_back());
    EXPECT_TRUE(controller.step_forward());
    EXPECT_EQ(log, "search.made book.made search.back book.back search.made book.made ");
    EXPECT_EQ(c_controller_probe::book_player(controller)->record.count, 1);
}

TEST_F(Interactie, TakeBackAndStepForwardStopAtTheEnds) {
    EXPECT_FALSE(controller.take_back());
    EXPECT_FALSE(controller.step_forward());
    play({"d2d4"});
    EXPECT_FALSE(controller.step_forward());
    EXPECT_TRUE(controller.take_back());
    EXPECT_FALSE(controller.take_back());
    EXPECT_EQ(controller.game().legal_moves.count, 20);
}

TEST_F(Interactie, RefusesMovesThatAreNotLegal) {
    Move wild = make_move_word(controller.game().position, square_named("e2"), square_named("e5"));
    EXPECT_FALSE(controller.play_move(wild));
    // A pinned knight whose move shares its square with a free knight's move.
    controller.load_position(state_from_fen("7k/8/8/2N5/1b6/8/3N4/4K3 w - - 0 1"));
    const Move pinned = make_move_word(controller.game().position, square_named("d2"), square_named("e4"));
    EXPECT_FALSE(controller.play_move(pinned));
    EXPECT_EQ(controller.game().cursor, 0);
    EXPECT_TRUE(
        controller.play_move(make_move_word(controller.game().position, square_named("c5"), square_named("e4"))));
}

// A move from a player is played with the flags of the legal-move list.
TEST_F(Interactie, PlaysTheLegalMoveWordWithItsFlags) {
    play({"e2e4", "f7f5"});
    const Move bare = make_move_word(controller.game().position, square_named("d1"), square_named("h5"));
    ASSERT_FALSE(bare.gives_check());
    EXPECT_TRUE(controller.play_move(bare));
    Move last;
    ASSERT_TRUE(controller.game().get_move(controller.game().cursor - 1, last));
    EXPECT_TRUE(last.gives_check());
}

TEST_F(Interactie, MateReportsTheResultOnceAndMarksTheLastMove) {
    c_console_capture console("");
    play({"f2f3", "e7e5", "g2g4"});
    c_controller_probe::set_side_kind(controller, black, e_player_kind::computer);
    c_controller_probe::renew_search_player(controller);
    play({"d8h4"});
    EXPECT_EQ(console.output(), "\n  result 0-1");
    EXPECT_EQ(controller.result(), result_black_won);
    EXPECT_EQ(controller.side_kind(black), e_player_kind::human);
    EXPECT_FALSE(controller.has_search_player());
    Move last;
    ASSERT_TRUE(controller.game().get_move(3, last));
    EXPECT_EQ(last.flags & (flag_check | flag_no_reply), flag_check | flag_no_reply);
    EXPECT_TRUE(controller.take_back());
    EXPECT_TRUE(controller.step_forward());
    EXPECT_EQ(console.output(), "\n  result 0-1");
    EXPECT_EQ(controller.result(), result_black_won);
}

TEST_F(Interactie, XboardGetsTheResultTextOnItsOwnLine) {
    c_console_capture console("", true);
    hear_as(true);
    controller.load_position(state_from_fen("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"));
    play({"f1f7"});
    EXPECT_EQ(console.output(), "1/2-1/2\n");
    EXPECT_EQ(controller.result(), result_draw);
}

TEST_F(Interactie, DrawRulesEndTheGameWithTheirReasons) {
    const struct {
        const char* fen;
        int half_moves;
        std::vector<std::string> moves;
        const char* reason;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         0,
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
         "Draw by repetition"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 98 80", 98, {"a1a2", "e8e7"}, "Fifty move rule"},
        {"4k3/8/8/8/8/8/3n4/4K2N w - - 0 1", 0, {"e1d2"}, "Insufficient material"},
    };
    for (bool xboard : {false, true}) {
        for (const auto& c : cases) {
            c_console_capture console("", xboard);
            hear_as(xboard);
            controller.load_position(state_from_fen(c.fen), c.half_moves);
            c_controller_probe::set_side_kind(controller, white, e_player_kind::analyse);
            c_controller_probe::set_side_kind(controller, black, e_player_kind::analyse);
            c_controller_probe::renew_search_player(controller);
            play(c.moves);
            const std::string expected = xboard ? std::string("1/2-1/2 {") + c.reason + "}\n" : "\n  result 1/2-1/2";
            EXPECT_EQ(console.output(), expected) << c.reason;
            EXPECT_EQ(controller.result(), result_draw);
            EXPECT_EQ(controller.side_kind(white), e_player_kind::human);
            EXPECT_FALSE(controller.has_search_player());
            Move last;
            ASSERT_TRUE(controller.game().get_move(controller.game().cursor - 1, last));
            EXPECT_FALSE(last.flags & flag_no_reply) << c.reason;
        }
    }
}

TEST_F(Interactie, DrawnGamePlayedOnReportsNothingMore) {
    c_console_capture console("");
    controller.load_position(state_from_fen("4k3/8/8/8/8/8/3n4/4K2N w - - 0 1"));
    play({"e1d2", "e8e7", "h1g3", "e7e6"});
    EXPECT_EQ(console.output(), "\n  result 1/2-1/2");
    // Back before the capture and into it again: the result is kept, as after mate.
    ASSERT_TRUE(controller.take_back());
    ASSERT_TRUE(controller.step_forward());
    EXPECT_EQ(console.output(), "\n  result 1/2-1/2");
}

TEST_F(Interactie, SecondProtocolGivesEveryResultItsReason) {
    c_console_capture console("", true);
    hear_as(true);
    xboard_settings.protocol_version = 2;
    controller.load_position(state_from_fen("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"));
    play({"f1f7"});
    controller.load_position(state_from_fen("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"));
    play({"f1f8"});
    controller.new_game();
    play({"f2f3", "e7e5", "g2g4", "d8h4"});
    EXPECT_EQ(console.output(), "1/2-1/2 {Stalemate}\n1-0 {White mates}\n0-1 {Black mates}\n");
}

TEST_F(Interactie, LoadedGameEndingInMateGetsTheNoReplyFlag) {
    c_partij fools_mate;
    for (const char* text : {"f2f3", "e7e5", "g2g4", "d8h4"})
        fools_mate.append_move(legal_move(fools_mate.position, text));
    c_console_capture console("");
    controller.computer_clock().remaining = 17;
    controller.load_game(fools_mate, result_black_won);
    EXPECT_EQ(console.output(), "");  // the file already said so
    EXPECT_EQ(controller.game().cursor, 4);
    EXPECT_TRUE(controller.game().moves[3].flags & flag_no_reply);
    EXPECT_EQ(controller.computer_clock().remaining, controller.computer_clock().base);
    ASSERT_NE(c_controller_probe::book_player(controller), nullptr);
    EXPECT_EQ(c_controller_probe::book_player(controller)->record.count, 4);
}

TEST_F(Interactie, NewGameStopsAComputerButKeepsAnalysis) {
    play({"e2e4"});
    c_controller_probe::set_side_kind(controller, white, e_player_kind::computer);
    c_controller_probe::renew_search_player(controller);
    controller.new_game();
    EXPECT_EQ(controller.side_kind(white), e_player_kind::human);
    EXPECT_FALSE(controller.has_search_player());
    EXPECT_EQ(controller.game().count, 0);

    play({"e2e4"});
    c_controller_probe::set_side_kind(controller, white, e_player_kind::analyse);
    c_controller_probe::set_side_kind(controller, black, e_player_kind::analyse);
    c_controller_probe::renew_search_player(controller);
    controller.new_game();
    EXPECT_EQ(controller.side_kind(white), e_player_kind::analyse);
    ASSERT_NE(c_controller_probe::search_player(controller), nullptr);
    EXPECT_EQ(c_controller_probe::search_player(controller)->record.count, 0);
}

// A position with moves is taken whole or not at all.
TEST_F(Interactie, SetPositionChangesNothingOnRefusal) {
    play({"d2d4"});
    const struct {
        const char* fen;
        std::vector<std::string> moves;
        e_position_refusal refusal;
        const char* error;
    } cases[] = {
        {"", {"e2e4", "e7e5", "e1e3"}, e_position_refusal::illegal_move, "e1e3"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", {"e1g1", "e8d8", "g1g3"}, e_position_refusal::illegal_move, "g1g3"},
        {"4k3/8/8/8/8/8/8/4K2R w X - 0 1", {}, e_position_refusal::bad_fen, ""},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", {}, e_position_refusal::illegal_position, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(controller.set_position(c.fen, c.moves, error), c.refusal) << c.fen;
        if (c.refusal == e_position_refusal::illegal_move) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(controller.game().count, 1) << c.fen;
        EXPECT_TRUE((c_controller_probe::book_player(controller) != nullptr)) << c.fen;
    }
    std::string error;
    ASSERT_EQ(controller.set_position("4k3/8/8/8/8/8/8/4K2R w K - 0 1", {"e1g1", "e8d8"}, error),
              e_position_refusal::none);
    EXPECT_EQ(controller.game().count, 2);
    EXPECT_FALSE((c_controller_probe::book_player(controller) != nullptr));
    ASSERT_EQ(controller.set_position("", {"e2e4"}, error), e_position_refusal::none);
    EXPECT_EQ(controller.game().count, 1);
    EXPECT_TRUE((c_controller_probe::book_player(controller) != nullptr));
}

TEST_F(Interactie, LoadedPositionHasNoBookPlayer) {
    controller.computer_clock().remaining = 17;
    controller.load_game(c_notatie(), result_white_won);
    controller.load_position(state_from_fen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"));
    EXPECT_FALSE((c_controller_probe::book_player(controller) != nullptr));
    EXPECT_EQ(controller.result(), result_none);
    EXPECT_EQ(controller.computer_clock().remaining, controller.computer_clock().base);
    EXPECT_EQ(controller.side_to_move(), black);
    EXPECT_EQ(controller.game().legal_moves.count, 5);
}

TEST_F(Interactie, SearchPlayerGetsTheMovesOnTheBoard) {
    play({"e2e4", "e7e5", "g1f3"});
    c_controller_probe::set_side_kind(controller, black, e_player_kind::analyse);
    ASSERT_TRUE(controller.take_back());
    c_controller_probe::renew_search_player(controller);
    ASSERT_NE(c_controller_probe::search_player(controller), nullptr);
    EXPECT_EQ(c_controller_probe::search_player(controller)->record.count, 2);
    c_controller_probe::set_side_kind(controller, black, e_player_kind::human);
    c_controller_probe::renew_search_player(controller);
    EXPECT_FALSE(controller.has_search_player());
}

TEST_F(Interactie, ConsoleTakeBackPutsTheComputerAside) {
    for (bool xboard : {false, true}) {
        c_console_capture console("", xboard);
        hear_as(xboard);
        controller.set_driven_by_gui(xboard);
        controller.new_game();
        play({"e2e4"});
        c_controller_probe::set_side_kind(controller, white, e_player_kind::computer);
        c_controller_probe::renew_search_player(controller);
        ASSERT_TRUE(controller.take_back());
        EXPECT_EQ(controller.side_kind(white), xboard ? e_player_kind::computer : e_player_kind::human) << xboard;
        EXPECT_EQ(c_controller_probe::search_player(controller) != nullptr, xboard) << xboard;
    }
}

// Knights out and back until the record holds 500 half-moves.
void fill_record(c_interactie& controller) {
    const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int i = 0; i < c_notatie::max_moves; ++i)
        ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, cycle[i % 4])));
}

TEST_F(Interactie, FullRecordRefusesTheNextMove) {
    for (bool xboard : {false, true}) {
        c_console_capture console("", xboard);
        hear_as(xboard);
        controller.new_game();
        fill_record(controller);
        ASSERT_TRUE(controller.record_full());
        const c_stelling before = controller.game().position;
        EXPECT_FALSE(controller.play_move(legal_move(controller.game().position, "g1f3")));
        // The knights repeat the start position on the eighth half-move; the draw is reported once.
        EXPECT_EQ(console.output(), xboard ? "1/2-1/2 {Draw by repetition}\nError (record full): g1f3\n"
                                           : "\n  result 1/2-1/2? record full");
        EXPECT_EQ(controller.game().cursor, c_notatie::max_moves);
        EXPECT_EQ(controller.game().count, c_notatie::max_moves);
        EXPECT_EQ(state_difference(controller.game().position, before), "");
        EXPECT_EQ(controller.game().legal_moves.count, 20);
        ASSERT_TRUE(controller.take_back());
        EXPECT_TRUE(controller.play_move(legal_move(controller.game().position, "b8c6")));
        EXPECT_EQ(c_controller_probe::book_player(controller)->record.count, c_notatie::max_moves);
    }
}

// The tags read with a game stay with it while it is played on, until a new
// game or a loaded position replaces it.
TEST(InteractieTags, TravelWithTheLoadedGame) {
    c_front_end_guard guard;
    c_interactie controller{test_output};
    c_game_tags tags;
    tags.set("White", "Alpha");
    c_notatie record;
    controller.load_game(record, result_none, tags);
    c_stelling start{begin_stelling};
    ASSERT_TRUE(controller.play_move(legal_move(start, "e2e4")));
    ASSERT_NE(controller.game_tags().find("White"), nullptr);
    EXPECT_EQ(*controller.game_tags().find("White"), "Alpha");
    controller.new_game();
    EXPECT_TRUE(controller.game_tags().empty());
    controller.load_game(record, result_none, tags);
    controller.load_position(begin_stelling);
    EXPECT_TRUE(controller.game_tags().empty());
}

// A protocol's game goes on past the full record: the record starts again
// later, the draw rules still see the moves since the last pawn move (none
// here: the knights only dance), and the book is left behind.
TEST_F(Interactie, EndlessRecordMakesRoomAndKeepsTheDrawRules) {
    c_console_capture console("", true);
    hear_as(true);
    controller.set_driven_by_gui(true);
    controller.new_game();
    fill_record(controller);
    EXPECT_FALSE(controller.record_full());
    ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, "g1f3")));
    EXPECT_EQ(controller.game().cursor, c_partij::kept_moves + 1);
    EXPECT_EQ(half_moves_since_progress(controller.game(), c_controller_probe::start_half_moves(controller)),
              c_notatie::max_moves + 1);
    EXPECT_EQ(controller.game_end(), e_game_end::repetition);
    EXPECT_FALSE((c_controller_probe::book_player(controller) != nullptr));
    EXPECT_EQ(console.output(), "1/2-1/2 {Draw by repetition}\n");
}

}  // namespace
