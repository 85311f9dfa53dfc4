// The computer's turn at the controller: who is asked, what is played and
// what the listener hears, for each kind of player on each side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/interactie.h"
#include "driver/shared/long_game.h"
#include "notation/print.h"
#include "support/controller_probe.h"
#include "support/fake_engine.h"
#include "support/positions.h"
#include "support/test_front_end.h"

namespace {

// Every event in order, in a few words.
class c_event_log final : public c_game_listener {
public:
    std::string text;
    bool call_off = false;  // the front end calls the turn off once the players have answered

    void game_over(int, e_game_end reason) override {
        constexpr const char* names[] = {"none", "checkmate", "stalemate", "repetition", "fifty", "material"};
        text += std::string("over ") + names[static_cast<int>(reason)] + " ";
    }
    void computer_answered(e_status status, u8 count) override {
        text += "s" + std::to_string(status) + " n" + std::to_string(count) + " ";
    }
    void computer_stopped_record_full() override { text += "stopped "; }
    void turn_begins() override { text += "begin "; }
    bool turn_answered() override {
        text += "answered ";
        return !call_off;
    }
    void computer_moves(const Move& m, const Move* expected) override {
        text += "moves " + coordinate_text(m) + (expected ? " expects " + coordinate_text(*expected) : "") + " ";
    }
};

constexpr auto human = e_player_kind::human;
constexpr auto analyse = e_player_kind::analyse;
constexpr auto computer = e_player_kind::computer;

struct s_turn_case {
    const char* name;
    const char* fen;  // empty: the start position
    std::vector<std::string> moves;
    e_player_kind white_kind, black_kind;
    e_status book_status;
    const char* book_move;
    e_status search_status;
    const char* search_move;
    bool call_off;
    e_turn outcome;
    const char* played;  // the last move on the board afterwards; empty: none was added
    const char* events;
};

// clang-format off
const s_turn_case turn_cases[] = {
    {"a person to move is not asked", "", {}, human, computer,
     status_no_answer, "", status_limit_reached, "e2e4", false,
     e_turn::person, "", ""},
    {"the computer plays white", "", {}, computer, human,
     status_no_answer, "", status_limit_reached, "e2e4", false,
     e_turn::played, "e2e4", "begin s11 n1 answered moves e2e4 "},
    {"the book answers first", "", {}, computer, human,
     status_settled, "d2d4", status_limit_reached, "e2e4", false,
     e_turn::played, "d2d4", "begin s10 n1 answered moves d2d4 "},
    {"the computer plays black", "", {"e2e4"}, human, computer,
     status_no_answer, "", status_single_move, "e7e5", false,
     e_turn::played, "e7e5", "begin s9 n1 answered moves e7e5 "},
    {"an analysis shows its move and plays none", "", {}, analyse, analyse,
     status_no_answer, "", status_limit_reached, "g1f3", false,
     e_turn::analysed, "", "begin s11 n1 answered "},
    {"players without a move", "", {}, computer, human,
     status_no_answer, "", status_no_answer, "", false,
     e_turn::no_move, "", "begin answered "},
    {"the front end calls the turn off", "", {}, computer, human,
     status_no_answer, "", status_limit_reached, "e2e4", true,
     e_turn::no_move, "", "begin s11 n1 answered "},
    {"the computer mates", "", {"f2f3", "e7e5", "g2g4"}, human, computer,
     status_no_answer, "", status_mate_found, "d8h4", false,
     e_turn::played, "d8h4", "begin s7 n1 answered moves d8h4 over checkmate "},
    {"a draw by rule is claimed", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", {}, computer, human,
     status_no_answer, "", status_limit_reached, "e1d1", false,
     e_turn::draw_claimed, "", "over material "},
};
// clang-format on

class ComputerTurn : public testing::Test {
protected:
    c_front_end_guard guard;
    c_interactie controller{test_output};
    c_event_log events;
    std::string calls;

    ComputerTurn() {
        test_output.stream = nullptr;
        controller.set_listener(&events);
    }

    void set_up(const s_turn_case& c) {
        if (*c.fen)
            controller.load_position(state_from_fen(c.fen));
        else
            controller.new_game();
        for (const std::string& text : c.moves)
            ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, text))) << text;
        use_players(c.book_status, c.book_move, c.search_status, c.search_move);
        c_controller_probe::set_side_kind(controller, white, c.white_kind);
        c_controller_probe::set_side_kind(controller, black, c.black_kind);
        events.text.clear();
        events.call_off = c.call_off;
    }

    void use_players(e_status book_status, const char* book_move, e_status search_status, const char* search_move) {
        const c_stelling& position = controller.game().position;
        const Move book = *book_move ? legal_move(position, book_move) : Move{};
        const Move search = *search_move ? legal_move(position, search_move) : Move{};
        c_controller_probe::replace_players(
            controller, new c_fake_engine(controller.game(), "book", calls, book_status, book),
            new c_fake_engine(controller.game(), "search", calls, search_status, search));
    }

    std::string last_move() const {
        Move last;
        const c_partij& game = controller.game();
        return game.cursor > 0 && game.get_move(game.cursor - 1, last) ? coordinate_text(last) : "";
    }
};

TEST_F(ComputerTurn, EachKindOnEachSide) {
    for (const s_turn_case& c : turn_cases) {
        set_up(c);
        const int cursor = controller.game().cursor;
        const s_turn turn = controller.play_turn();
        EXPECT_EQ(turn.outcome, c.outcome) << c.name;
        EXPECT_EQ(controller.game().cursor, cursor + (*c.played ? 1 : 0)) << c.name;
        if (*c.played) {
            EXPECT_EQ(last_move(), c.played) << c.name;
        }
        EXPECT_EQ(events.text, c.events) << c.name;
    }
}

// A record that cannot take the computer's move ends its play, as a mate does.
TEST_F(ComputerTurn, AFullRecordStopsTheComputer) {
    c_partij long_game;
    play_long_game(long_game, c_notatie::max_moves);
    controller.load_game(long_game, result_none);
    use_players(status_no_answer, "", status_no_answer, "");
    c_controller_probe::set_side_kind(controller, controller.side_to_move(), e_player_kind::computer);
    events.text.clear();
    EXPECT_EQ(controller.play_turn().outcome, e_turn::no_move);
    EXPECT_EQ(events.text, "begin stopped answered ");
    EXPECT_EQ(controller.side_kind(controller.side_to_move()), e_player_kind::human);
    EXPECT_EQ(calls, "");
}

// The answer found on the opponent's time is played once the reply it
// foresaw is, and nobody is asked again; after any other reply the search
// player is asked afresh.
TEST_F(ComputerTurn, PlaysWhatItFoundOnTheOpponentsTime) {
    const struct {
        const char* reply;
        const char* calls;
        const char* events;
    } cases[] = {{"e7e5", "search.made ", "begin answered moves g1f3 "},
                 {"c7c5", "search.choose search.made ", "begin s11 n1 answered moves g1f3 "}};
    for (const auto& c : cases) {
        controller.new_game();
        ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, "e2e4")));
        // The knight's move is the same on both boards.
        const c_stelling after_e5 = position_from_fen("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
        c_controller_probe::replace_players(
            controller, nullptr,
            new c_fake_engine(controller.game(), "search", calls, status_limit_reached, legal_move(after_e5, "g1f3")));
        c_controller_probe::set_side_kind(controller, white, e_player_kind::computer);
        calls.clear();
        EXPECT_EQ(controller.ponder(legal_move(controller.game().position, "e7e5")), status_limit_reached);
        EXPECT_EQ(controller.game().cursor, 1);
        EXPECT_EQ(calls, "search.made search.choose search.back ");
        ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, c.reply)));
        calls.clear();
        events.text.clear();
        EXPECT_EQ(controller.play_turn().outcome, e_turn::played) << c.reply;
        EXPECT_EQ(last_move(), "g1f3") << c.reply;
        EXPECT_EQ(calls, c.calls) << c.reply;
        EXPECT_EQ(events.text, c.events) << c.reply;
    }
}

// A book that knows only the first move, and a search player that notes
// whether each search it is asked for is the first out of the book.
class c_first_move_book final : public c_engine {
public:
    c_first_move_book(const c_notatie& game, Move first) : c_engine(game), move(first) {}
    e_status choose_move(Move* replies, u8& count) override {
        if (record.count != 0) return status_no_answer;
        replies[0] = move;
        count = 1;
        return status_settled;
    }

private:
    Move move;
};

class c_book_watching_search final : public c_engine {
public:
    c_book_watching_search(const c_notatie& game, std::vector<bool>& seen) : c_engine(game), noted(seen) {}
    e_status choose_move(Move*, u8& count) override {
        noted.push_back(limits.first_out_of_book);
        count = 0;
        return status_no_answer;
    }

private:
    std::vector<bool>& noted;
};

// The first search after the book's move says so on the clock, and only
// while it runs; the searches after it, or without a book move before, do not.
TEST_F(ComputerTurn, TheFirstSearchOutOfTheBookIsMarked) {
    std::vector<bool> seen;
    const Move e4 = legal_move(controller.game().position, "e2e4");
    c_controller_probe::replace_players(controller, new c_first_move_book(controller.game(), e4),
                                        new c_book_watching_search(controller.game(), seen));
    c_controller_probe::set_side_kind(controller, white, e_player_kind::analyse);
    c_controller_probe::set_side_kind(controller, black, e_player_kind::analyse);
    EXPECT_EQ(controller.play_turn().status, status_settled);
    for (const char* move : {"e2e4", "e7e5", "g1f3"}) {
        ASSERT_TRUE(controller.play_move(legal_move(controller.game().position, move)));
        controller.play_turn();
        EXPECT_FALSE(controller.search_limits().first_out_of_book) << move;
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(ComputerTurn, WithoutASearchPlayerNothingIsPondered) {
    c_controller_probe::replace_players(controller, nullptr, nullptr);
    EXPECT_EQ(controller.ponder(legal_move(controller.game().position, "e2e4")), status_no_answer);
    EXPECT_EQ(controller.game().cursor, 0);
}

}  // namespace
