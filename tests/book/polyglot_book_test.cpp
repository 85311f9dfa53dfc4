#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book/polyglot_choice.h"
#include "book/polyglot_key.h"
#include "control/interactie.h"
#include "notation/print.h"
#include "support/controller_probe.h"
#include "support/fake_engine.h"
#include "support/positions.h"
#include "support/scratch_folder.h"

namespace {

constexpr u64 start_key = 0x463b96181691fc9cULL;

// A book move in the format's coding: "e2e4", "a7a8" with its promotion piece.
u16 book_move(std::string_view squares, u8 promotion = 0) {
    return static_cast<u16>(promotion << 12 | square_named(squares.substr(0, 2)) << 6 |
                            square_named(squares.substr(2, 2)));
}

std::string entry_bytes(const s_polyglot_entry& e) {
    std::string bytes;
    for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(e.key >> shift);
    for (int shift = 8; shift >= 0; shift -= 8) bytes += static_cast<char>(e.move >> shift);
    for (int shift = 8; shift >= 0; shift -= 8) bytes += static_cast<char>(e.weight >> shift);
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(e.learn >> shift);
    return bytes;
}

// The entries written as given: a test sorts them or not.
std::string book_text(const std::vector<s_polyglot_entry>& entries) {
    std::string text;
    for (const s_polyglot_entry& e : entries) text += entry_bytes(e);
    return text;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The game after the moves from the start, each given by its squares.
void play(c_partij& game, std::initializer_list<const char*> moves) {
    for (const char* squares : moves) {
        Move m = legal_move(game.position, squares);
        ASSERT_EQ(game.play_legal(m), e_play_outcome::played) << squares;
    }
}

u64 key_after(std::initializer_list<const char*> moves) {
    c_partij game;
    play(game, moves);
    return polyglot_key(game.position);
}

// The format's description lists these positions with their keys: among
// them a king that has moved (no castling), an en-passant file that counts
// and one that does not, and a rook that has moved.
TEST(PolyglotKey, TheKeysTheFormatsDescriptionLists) {
    EXPECT_EQ(key_after({}), start_key);
    EXPECT_EQ(key_after({"e2e4"}), 0x823c9b50fd114196ULL);
    EXPECT_EQ(key_after({"e2e4", "d7d5"}), 0x0756b94461c50fb0ULL);
    EXPECT_EQ(key_after({"e2e4", "d7d5", "e4e5"}), 0x662fafb965db29d4ULL);
    EXPECT_EQ(key_after({"e2e4", "d7d5", "e4e5", "f7f5"}), 0x22a48b5a8e47ff78ULL);
    EXPECT_EQ(key_after({"e2e4", "d7d5", "e4e5", "f7f5", "e1e2"}), 0x652a607ca3f242c1ULL);
    EXPECT_EQ(key_after({"e2e4", "d7d5", "e4e5", "f7f5", "e1e2", "e8f7"}), 0x00fdd303c946bdd9ULL);
    EXPECT_EQ(key_after({"a2a4", "b7b5", "h2h4", "b5b4", "c2c4"}), 0x3c8123ea7b067637ULL);
    EXPECT_EQ(key_after({"a2a4", "b7b5", "h2h4", "b5b4", "c2c4", "b4c3", "a1a3"}), 0x5c3f9b829b279560ULL);
}

TEST(PolyglotKey, AFenGivesTheKeyOfTheSamePositionPlayed) {
    // The castling rights and the en-passant square read from the text.
    EXPECT_EQ(polyglot_key(state_from_fen("rnbqkbnr/p1pppppp/8/8/PpP4P/8/1P1PPPP1/RNBQKBNR b KQkq c3 0 3")),
              0x3c8123ea7b067637ULL);
    EXPECT_EQ(polyglot_key(state_from_fen("rnbq1bnr/ppp1pkpp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR w - - 2 4")),
              0x00fdd303c946bdd9ULL);
}

class PolyglotBook : public testing::Test {
protected:
    c_scratch_folder folder;
    std::string file = folder.file("book.bin").string();
    c_polyglot_book book;

    // The start position: two moves with weights, one never chosen, one illegal.
    std::vector<s_polyglot_entry> start_entries() const {
        return {{start_key, book_move("e2e4"), 1, 0},
                {start_key, book_move("d2d4"), 3, 0},
                {start_key, book_move("g1f3"), 0, 0},
                {start_key, book_move("e2e5"), 100, 0}};
    }
    // Entries of three keys around the start position's, sorted.
    std::vector<s_polyglot_entry> sorted_book() const {
        std::vector<s_polyglot_entry> entries = start_entries();
        entries.insert(entries.begin(), s_polyglot_entry{1, book_move("a2a3"), 5, 0});
        entries.push_back(s_polyglot_entry{~u64{0}, book_move("h2h3"), 7, 0});
        return entries;
    }
    s_book_candidates candidates(const c_partij& game) {
        s_book_candidates found;
        EXPECT_EQ(polyglot_candidates(book, game, found), e_book_fault::none);
        return found;
    }
};

TEST_F(PolyglotBook, FindsTheEntriesOfAKeyAtEitherEndAndBetween) {
    write_file(file, book_text(sorted_book()));
    ASSERT_EQ(book.open(file), e_book_fault::none);
    for (const u64 key : std::initializer_list<u64>{1, start_key, ~u64{0}}) {
        s_polyglot_entries found;
        ASSERT_EQ(book.find(key, found), e_book_fault::none);
        std::vector<u16> moves;
        for (int i = 0; i < found.count; ++i) {
            EXPECT_EQ(found.entry[i].key, key);
            moves.push_back(found.entry[i].move);
        }
        std::vector<u16> written;
        for (const s_polyglot_entry& e : sorted_book())
            if (e.key == key) written.push_back(e.move);
        EXPECT_EQ(moves, written) << std::hex << key;
    }
    s_polyglot_entries none;
    EXPECT_EQ(book.find(2, none), e_book_fault::none);
    EXPECT_EQ(none.count, 0);
}

TEST_F(PolyglotBook, AFileThatIsNoBookIsRefused) {
    const std::vector<s_polyglot_entry> unsorted = {{start_key, book_move("e2e4"), 1, 0}, {1, book_move("a2a3"), 1, 0}};
    struct s_case {
        const char* what;
        std::string bytes;
        e_book_fault fault;
    } cases[] = {
        {"empty", "", e_book_fault::not_polyglot},
        {"short", book_text(start_entries()).substr(0, 40), e_book_fault::not_polyglot},
        {"unsorted", book_text(unsorted), e_book_fault::not_polyglot},
        // Text read as keys: ", but th" after "text, no".
        {"text", "text, not a book, but this is 48 bytes of words.", e_book_fault::not_polyglot},
    };
    for (const s_case& c : cases) {
        write_file(file, c.bytes);
        EXPECT_EQ(book.open(file), c.fault) << c.what;
        EXPECT_FALSE(book.open_now()) << c.what;
    }
    EXPECT_EQ(book.open(folder.file("none.bin").string()), e_book_fault::missing);
    EXPECT_EQ(book.open(folder.path().string()), e_book_fault::unreadable);
}

TEST_F(PolyglotBook, IllegalEntriesArePassedOverAndWeightsChoose) {
    write_file(file, book_text(sorted_book()));
    ASSERT_EQ(book.open(file), e_book_fault::none);
    const c_partij start;
    const s_book_candidates found = candidates(start);
    ASSERT_EQ(found.count, 3);
    EXPECT_EQ(coordinate_text(found.candidate[0].move), "e2e4");
    EXPECT_EQ(coordinate_text(found.candidate[1].move), "d2d4");
    EXPECT_EQ(coordinate_text(found.candidate[2].move), "g1f3");
    EXPECT_EQ(found.total(), 4U);
    EXPECT_EQ(pick_polyglot_candidate(found, true, 0), 1);
    // Each move holds a share of the draws as large as its weight; weight 0 none.
    const int picks[] = {0, 1, 1, 1};
    for (u64 draw = 0; draw < 4; ++draw) EXPECT_EQ(pick_polyglot_candidate(found, false, draw), picks[draw]) << draw;
}

TEST_F(PolyglotBook, ADrawWithAFixedSeedRepeatsAndFollowsTheWeights) {
    const s_book_candidates found = [] {
        s_book_candidates c;
        c.count = 2;
        c.candidate[0].weight = 1;
        c.candidate[1].weight = 3;
        return c;
    }();
    auto draw_many = [&found] {
        std::vector<int> picks;
        for (int i = 0; i < 4000; ++i) picks.push_back(pick_polyglot_candidate(found, false, polyglot_draw(4)));
        return picks;
    };
    std::srand(7);
    const std::vector<int> first = draw_many();
    std::srand(7);
    EXPECT_EQ(draw_many(), first);
    const auto light = std::count(first.begin(), first.end(), 0);
    EXPECT_GT(light, 800);
    EXPECT_LT(light, 1200);
}

TEST_F(PolyglotBook, CastlingIsWrittenAsTheKingTakingItsRookAndPromotionsNameThePiece) {
    c_partij game;
    // The pawn on b7 guards c8: black may castle short only.
    game.set_position(state_from_fen("r3k2r/1P5p/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    struct s_case {
        u16 move;
        const char* ours;  // "" when no legal move
    } white_cases[] = {
        {book_move("e1h1"), "e1g1"},     {book_move("e1a1"), "e1c1"}, {book_move("b7b8", 1), "b7b8n"},
        {book_move("b7a8", 4), "b7a8q"}, {book_move("b7b8"), ""},     {book_move("e1g1", 4), ""},
    };
    for (const s_case& c : white_cases) {
        Move m;
        const bool legal = polyglot_legal_move(game, c.move, m);
        EXPECT_EQ(legal ? coordinate_text(m) : "", c.ours) << c.move;
    }
    play(game, {"e1e2"});
    Move m;
    ASSERT_TRUE(polyglot_legal_move(game, book_move("e8h8"), m));
    EXPECT_EQ(coordinate_text(m), "e8g8");
    EXPECT_FALSE(polyglot_legal_move(game, book_move("e8a8"), m));
}

// Counts what the controller tells of a lost book.
class c_book_news final : public c_game_listener {
public:
    int lost = 0;
    e_book_fault last = e_book_fault::none;
    void book_lost(const std::string& /*file*/, e_book_fault fault) override {
        ++lost;
        last = fault;
    }
};

TEST_F(PolyglotBook, TheControllerAsksItFirstAndTellsOnceWhenItIsGone) {
    write_file(file, book_text(sorted_book()));
    s_output silent;
    c_interactie controller(silent);
    c_book_news news;
    controller.set_listener(&news);
    std::string log;
    const Move own_move = legal_move(controller.game().position, "c2c4");
    c_controller_probe::replace_players(controller,
                                        new c_fake_engine(controller.game(), "own", log, status_settled, own_move),
                                        new c_fake_engine(controller.game(), "search", log));
    ASSERT_EQ(controller.choose_book({file, true}), e_book_fault::none);
    auto computer_move = [&controller] {
        c_controller_probe::set_side_kind(controller, controller.side_to_move(), e_player_kind::analyse);
        const s_turn turn = controller.play_turn();
        return turn.outcome == e_turn::analysed ? coordinate_text(turn.move) : std::string("none");
    };
    EXPECT_EQ(computer_move(), "d2d4");
    EXPECT_EQ(log, "");
    std::filesystem::remove(file);
    EXPECT_EQ(computer_move(), "c2c4");
    EXPECT_EQ(computer_move(), "c2c4");
    EXPECT_EQ(news.lost, 1);
    EXPECT_EQ(news.last, e_book_fault::missing);
    // Back again, it answers again; lost once more, it is told once more.
    write_file(file, book_text(sorted_book()));
    EXPECT_EQ(computer_move(), "d2d4");
    write_file(file, "garbage");
    EXPECT_EQ(computer_move(), "c2c4");
    EXPECT_EQ(news.lost, 2);
    EXPECT_EQ(news.last, e_book_fault::not_polyglot);
    // No book file: our own book alone.
    EXPECT_EQ(controller.choose_book({}), e_book_fault::none);
    EXPECT_EQ(computer_move(), "c2c4");
    EXPECT_EQ(news.lost, 2);
}

// Debian's gnuchess-book ships a book in this format; CI installs it.
TEST(PolyglotDebianBook, ItsOpeningMovesAreLegalAndItLeadsSomeWay) {
    const std::string debian_book = "/usr/share/games/gnuchess/book.bin";
    if (!std::filesystem::exists(debian_book)) GTEST_SKIP() << "gnuchess-book is not installed";
    c_polyglot_book book;
    ASSERT_EQ(book.open(debian_book), e_book_fault::none);
    c_partij game;
    s_book_candidates found;
    ASSERT_EQ(polyglot_candidates(book, game, found), e_book_fault::none);
    s_polyglot_entries entries;
    ASSERT_EQ(book.find(start_key, entries), e_book_fault::none);
    EXPECT_GE(found.count, 3);
    EXPECT_EQ(found.count, entries.count) << "every move of the start position is legal";
    // Its best moves lead at least eight plies deep.
    int plies = 0;
    for (; plies < 8; ++plies) {
        if (polyglot_candidates(book, game, found) != e_book_fault::none) break;
        const int best = pick_polyglot_candidate(found, true, 0);
        if (best < 0) break;
        Move m = found.candidate[best].move;
        ASSERT_EQ(game.play_legal(m), e_play_outcome::played);
    }
    EXPECT_EQ(plies, 8);
}

}  // namespace
