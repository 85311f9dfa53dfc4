#include <cstdlib>
#include <set>

#include "book/boek_engine.h"
#include "book_helpers.h"
#include "support/test_front_end.h"

using namespace book_test;

namespace {

constexpr u8 reply_capacity = 128;

struct s_answer {
    e_status status;
    u8 count;
    Move reply;
    std::string console;
};

s_answer ask(const c_notatie& record) {
    c_boek_engine player(record, test_output);
    s_answer answer{};
    answer.reply = Move{0xAA, 0xAA, 0xAA, 0xAA};
    answer.count = reply_capacity;
    c_captured_output capture;
    answer.status = player.choose_move(&answer.reply, answer.count);
    answer.console = capture.str();
    return answer;
}

void expect_no_answer(const s_answer& a) {
    EXPECT_EQ(a.status, status_no_answer);
    EXPECT_EQ(a.count, reply_capacity);
    EXPECT_EQ(a.reply.value(), (Move{0xAA, 0xAA, 0xAA, 0xAA}).value());
}

class BookPlayerTest : public BookTest {};

TEST_F(BookPlayerTest, AnEmptyBookAnswersNothingAndPrintsNothing) {
    for (const c_notatie& record : {c_notatie{}, game_of({"e4"})}) {
        const s_answer a = ask(record);
        expect_no_answer(a);
        EXPECT_EQ(a.console, "");
    }
}

// The console shows each move of the game with the range of lines it leaves,
// then the moves to choose from; the reply is one of those.
TEST_F(BookPlayerTest, AnswersFromTheLinesThatHoldTheGame) {
    struct Case {
        std::initializer_list<const char*> game;
        const char* console;
        std::initializer_list<const char*> replies;
    };
    ASSERT_TRUE(load_book_text("1.e4   e5\n1.d4   d5\n1.e4   c5\n1.f4*  e5\n"));
    for (const Case& c : {Case{{"e4"}, "\n0  e4  [1, 2]\nc7c5  e7e5  ", {"c5", "e5"}},
                          Case{{"f4"}, "\n0  f4  [3, 3]\ne7e5  ", {"e5"}}}) {  // followed, never chosen
        const c_notatie game = game_of(c.game);
        const s_answer a = ask(game);
        EXPECT_EQ(a.console, c.console);
        ASSERT_EQ(a.status, status_settled);
        EXPECT_EQ(a.count, 1);
        std::set<u32> allowed;
        for (const char* reply : c.replies) allowed.insert(move_named(game, reply).value());
        EXPECT_TRUE(allowed.count(a.reply.value())) << c.console;
    }
}

TEST_F(BookPlayerTest, OffersEachDistinctMoveOnceAndNeverAnAvoidedOne) {
    ASSERT_TRUE(load_book_text("1.e4   e5\n1..    c5\n1..    e6\n1.d4   d5\n1.f4*  e5\n1.b3*\n"));
    const c_notatie start;
    EXPECT_EQ(ask(start).console, "\nd2d4  e2e4  b2b3* f2f4* ");
    std::set<u32> chosen;
    std::srand(1);
    for (int i = 0; i < 200; ++i) {
        const s_answer a = ask(start);
        ASSERT_EQ(a.status, status_settled);
        chosen.insert(a.reply.value());
    }
    EXPECT_EQ(chosen, (std::set<u32>{move_named(start, "d4").value(), move_named(start, "e4").value()}));
}

TEST_F(BookPlayerTest, AvoidedMovesAloneGiveNoMove) {
    ASSERT_TRUE(load_book_text("1.e4*  e5\n1.d4*\n"));
    const s_answer a = ask(c_notatie{});
    expect_no_answer(a);
    EXPECT_EQ(a.console, "");
}

TEST_F(BookPlayerTest, AGameThatLeftTheBookGetsNoMove) {
    ASSERT_TRUE(load_book_text("1.e4   e5   2.Nf3\n1.d4   d5\n"));
    const s_answer left = ask(game_of({"c4"}));
    expect_no_answer(left);
    EXPECT_EQ(left.console, "\n0  c4 ");
    // The line ends here: nothing to offer.
    const s_answer ended = ask(game_of({"d4", "d5"}));
    expect_no_answer(ended);
    EXPECT_EQ(ended.console, "\n0  d4  [0, 0]\n1  d5  [0, 0]");
}

TEST_F(BookPlayerTest, TheReplyIsTheFullLegalMove) {
    ASSERT_TRUE(
        load_book_text("1.e4   e5   2.Nf3  Nc6  3.Bc4  Bc5  4.O-O\n"
                       "1.e4   f6   2.d4   g5   3.Qh5+\n"));
    const c_notatie italian = game_of({"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5"});
    const s_answer castles = ask(italian);
    ASSERT_EQ(castles.status, status_settled);
    EXPECT_TRUE(castles.reply.is_castling());
    EXPECT_EQ(castles.reply, move_named(italian, "O-O"));
    const s_answer mates = ask(game_of({"e4", "f6", "d4", "g5"}));
    ASSERT_EQ(mates.status, status_settled);
    EXPECT_TRUE(mates.reply.gives_check());
}

TEST_F(BookPlayerTest, PlaysUpToTheFifteenthPlyAndNotFromTheSixteenth) {
    const char* shuffle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    std::string line;
    for (int ply = 0; ply < book_max_plies; ++ply) {
        if (ply % 2 == 0) line += std::to_string(ply / 2 + 1) + ".";
        line += shuffle[ply % 4];
        line.resize(line.size() + 5 - std::string(shuffle[ply % 4]).size(), ' ');
    }
    ASSERT_TRUE(load_book_text(line + "\n"));
    c_notatie game;
    for (int ply = 0; ply < 14; ++ply) game.put_move(game.count, move_named(game, shuffle[ply % 4]));
    const s_answer fifteenth = ask(game);
    ASSERT_EQ(fifteenth.status, status_settled);
    EXPECT_EQ(fifteenth.reply, move_named(game, "Ng1"));

    game.put_move(game.count, fifteenth.reply);
    expect_no_answer(ask(game));
    game.put_move(game.count, move_named(game, "Ng8"));
    const s_answer sixteenth = ask(game);
    expect_no_answer(sixteenth);
    EXPECT_EQ(sixteenth.console, "");  // the book is not even searched
}

TEST_F(BookPlayerTest, ListsAtMostTenCandidates) {
    std::string text;
    for (const char* move : {"a3", "a4", "b3", "b4", "c3", "c4", "d3", "d4", "e3", "e4", "f3"})
        text += std::string("1.") + move + "\n";
    ASSERT_TRUE(load_book_text(text));
    const c_notatie start;
    const s_answer a = ask(start);
    EXPECT_EQ(a.console, "\na2a3  a2a4  b2b3  b2b4  c2c3  c2c4  d2d3  d2d4  e2e3  e2e4  ");
    EXPECT_NE(a.reply, move_named(start, "f3"));
}

TEST_F(BookPlayerTest, XboardModeShowsNothing) {
    ASSERT_TRUE(load_book_text("1.e4   e5\n"));
    const c_front_end_guard guard;
    test_output.stream = nullptr;
    const s_answer a = ask(game_of({"e4"}));
    EXPECT_EQ(a.status, status_settled);
    EXPECT_EQ(a.console, "");
}

TEST_F(BookPlayerTest, NoRoomForAReplyGivesNoAnswer) {
    ASSERT_TRUE(load_book_text("1.e4\n"));
    c_boek_engine player{c_notatie{}, test_output};
    u8 count = 0;
    EXPECT_EQ(player.choose_move(nullptr, count), status_no_answer);
    EXPECT_EQ(count, 0);
}

TEST(BookPick, SlicesTheRandomRangeEquallyAndClampsTheTop) {
    EXPECT_EQ(pick_book_index(book_random_max, 3), 2);
    EXPECT_EQ(pick_book_index(0, 3), 0);
    EXPECT_EQ(pick_book_index(book_random_max, 1), 0);
    for (int j = 2; j <= 10; ++j) {
        std::set<int> seen;
        for (int r = 0; r <= book_random_max; ++r) seen.insert(pick_book_index(r, j));
        EXPECT_EQ(static_cast<int>(seen.size()), j) << j;
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), j - 1);
    }
}

}  // namespace
