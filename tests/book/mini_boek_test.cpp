// The book shipped with the program: a single faulty line would silently
// empty it, so every line must be stored, and every move it holds must be
// one the player can offer.
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "book_helpers.h"

using namespace book_test;

namespace {

const char* const shipped_book = SOURCE_DIR "/data/mini_boek";

int count_book_lines(const char* file_name) {
    std::ifstream in(file_name);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') ++count;
    return count;
}

class ShippedBookTest : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        int faulty_line = 0;
        ASSERT_TRUE(load_book(shipped_book, &faulty_line)) << "faulty line " << faulty_line;
    }
};

TEST_F(ShippedBookTest, StoresEveryLine) {
    EXPECT_GT(book_line_count, 100);
    EXPECT_EQ(book_line_count, count_book_lines(shipped_book));
}

TEST_F(ShippedBookTest, OpensWithE4D4C4OrNf3) {
    std::set<std::pair<Square, Square>> first_moves;
    for (int line = 0; line < book_line_count; ++line) {
        const s_book_move& m = book_lines[line].slot[0];
        if (!m.avoid()) first_moves.insert({m.from(), m.destination});
    }
    EXPECT_EQ(first_moves, (std::set<std::pair<Square, Square>>{{square_named("e2"), square_named("e4")},
                                                                {square_named("d2"), square_named("d4")},
                                                                {square_named("c2"), square_named("c4")},
                                                                {square_named("g1"), square_named("f3")}}));
}

// After every sequence of book moves: the next moves fit the player's lists
// (10 to choose from, 20 to follow), and a move is marked alike in all lines.
TEST_F(ShippedBookTest, EveryNextMoveCanBeOffered) {
    std::map<std::vector<u16>, std::map<u16, bool>> next_moves;  // key -> avoid
    for (int line = 0; line < book_line_count; ++line) {
        std::vector<u16> prefix;
        for (int ply = 0; ply < book_slots && !book_lines[line].slot[ply].empty(); ++ply) {
            const s_book_move& m = book_lines[line].slot[ply];
            auto [entry, added] = next_moves[prefix].emplace(book_key(m), m.avoid());
            EXPECT_EQ(entry->second, m.avoid()) << "line " << line << " ply " << ply;
            prefix.push_back(book_key(m));
        }
    }
    for (const auto& [prefix, moves] : next_moves) {
        int avoided = 0;
        for (const auto& [key, avoid] : moves) avoided += avoid;
        EXPECT_LE(static_cast<int>(moves.size()) - avoided, 10) << "after " << prefix.size() << " plies";
        EXPECT_LE(avoided, 20) << "after " << prefix.size() << " plies";
    }
}

}  // namespace
