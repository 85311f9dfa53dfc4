#include "board/perft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "board/legal_moves.h"
#include "board_fixtures.h"

namespace {

// The deepest depth whose tree stays below the node budget.
int depth_within(const perft_case& c, u64 budget) {
    std::size_t depth = 1;
    while (depth < c.counts.size() && c.counts[depth] <= budget) ++depth;
    return static_cast<int>(depth);
}

// Walks the legal-move tree and at every move checks what make_move and
// unmake_move promise; stops at the first fault and names the line to it.
class c_tree_checker {
public:
    std::string fault;

    void walk(c_stelling& pos, c_speel_stelling& mailbox, int depth, const std::string& line = "") {
        c_keuze_lijst list(&pos);
        list.fill();
        for (const Move& m : list) {
            const std::string here = line + " " + coordinate_text(m);
            const c_stelling before = pos;
            u8 saved = pos.make_move(m);
            u8 mailbox_saved = mailbox.make_move(m);
            check_after_move(pos, mailbox, m, before, saved, here);
            if (depth > 1 && fault.empty()) walk(pos, mailbox, depth - 1, here);
            pos.unmake_move(m, saved);
            mailbox.unmake_move(m, mailbox_saved);
            note(position_difference(pos, before), here + ": taken back");
            note(state_difference(mailbox, before), here + ": mailbox taken back");
            if (!fault.empty()) return;
        }
    }

private:
    void note(const std::string& difference, const std::string& where) {
        if (fault.empty() && !difference.empty()) fault = where + ": " + difference;
    }

    void check_after_move(const c_stelling& pos, const c_speel_stelling& mailbox, const Move& m,
                          const c_stelling& before, u8 saved, const std::string& here) {
        if (saved != before.en_passant) note("saved en-passant square", here);
        if (pos.en_passant != en_passant_after(m)) note("en-passant square", here);
        if (pos.mover_in_check()) note("leaves its own king in check", here);
        if (m.gives_check() != pos.side_in_check()) note("check flag", here);
        c_stelling reloaded;
        reloaded = static_cast<const c_basis_stelling&>(pos);
        note(derived_difference(pos, reloaded), here + ": incremental against load");
        note(state_difference(pos, mailbox), here + ": mailbox");
    }
};

// A legal position with both kings and up to 22 further men scattered at
// random (pawns off the edge ranks), random side and castling bits, and now
// and then an en-passant square where one fits.
c_basis_stelling random_position(std::mt19937& random) {
    const char* const men = "PNBRQpnbrq";
    for (;;) {
        c_basis_stelling state;
        std::vector<int> squares(64);
        std::iota(squares.begin(), squares.end(), 0);
        std::shuffle(squares.begin(), squares.end(), random);
        const std::size_t count = 2 + random() % 23;
        for (std::size_t i = 0; i < count; ++i) {
            const int s = squares[i];
            char letter = i == 0 ? 'K' : i == 1 ? 'k' : men[random() % 10];
            if ((letter == 'P' || letter == 'p') && (rank_of(s) == 0 || rank_of(s) == 7)) letter = 'N';
            const Color c = letter >= 'a' ? black : white;
            const u8 type = static_cast<u8>(std::string(" PNBRQK").find(static_cast<char>(letter & ~0x20)));
            state.board[s] = make_piece(c, type);
            if (!is_home_square(c, type, static_cast<Square>(s)) || random() % 3 == 0) state.moved.insert(s);
        }
        state.side = static_cast<Color>(random() % 2);
        // An en-passant square behind a pawn of the side that just moved.
        const int file = static_cast<int>(random() % 8);
        const int passed = make_square(file, state.side == white ? 5 : 2);
        const int pawn_now = make_square(file, state.side == white ? 4 : 3);
        const int pawn_start = make_square(file, state.side == white ? 6 : 1);
        if (random() % 2 == 0 && state.board[pawn_now] == make_piece(state.side ^ 1, pawn) &&
            state.board[passed] == empty && state.board[pawn_start] == empty)
            state.en_passant = static_cast<Square>(passed);
        if (c_stelling(state).check_sanity() == 0) return state;
    }
}

}  // namespace

// Both generators against the published counts, and against them again with
// the colours mirrored.
TEST(Perft, StandardPositionsMatchPublishedCounts) {
    auto cases = read_perft_cases();
    ASSERT_EQ(cases.size(), 7u);
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        for (size_t depth = 1; depth <= c.counts.size(); ++depth)
            EXPECT_EQ(perft(pos, static_cast<int>(depth)), c.counts[depth - 1]) << c.fen << " depth " << depth;
        const int depth = depth_within(c, 5000000);
        EXPECT_EQ(perft_by_list(pos, depth), c.counts[static_cast<std::size_t>(depth) - 1])
            << c.fen << " by list, depth " << depth;
    }
}

TEST(Perft, MirroredPositionsGiveTheSameCounts) {
    for (const auto& c : read_perft_cases()) {
        c_stelling pos(mirror_colours(state_from_fen(c.fen)));
        const int depth = depth_within(c, 500000);
        const u64 expected = c.counts[static_cast<std::size_t>(depth) - 1];
        EXPECT_EQ(perft(pos, depth), expected) << c.fen << " mirrored, depth " << depth;
        EXPECT_EQ(perft_by_list(pos, depth), expected) << c.fen << " mirrored by list, depth " << depth;
    }
}

// Every move of the trees: taken back exactly, bitboards and key equal to a
// fresh load, the mailbox-only position in step, and the check flag true.
TEST(Perft, EveryMoveOfTheTreesIsPlayedAndTakenBackExactly) {
    std::vector<std::pair<std::string, int>> trees;
    for (const auto& c : read_perft_cases()) trees.emplace_back(c.fen, depth_within(c, 100000));
    // Castlings that give check, promotions that check through the square the
    // pawn left, en-passant captures that open lines.
    trees.emplace_back("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 3);
    trees.emplace_back("r6r/1P6/8/3k4/8/8/6p1/R3K2R w KQ -", 3);
    trees.emplace_back("8/8/8/R2pP2k/8/8/1p6/4K3 w - d6", 4);
    for (const auto& [fen, depth] : trees) {
        c_stelling pos = position_from_fen(fen);
        c_speel_stelling mailbox(pos);
        c_tree_checker checker;
        checker.walk(pos, mailbox, depth);
        EXPECT_EQ(checker.fault, "") << fen;
    }
}

// Chess960: both generators against the counts Debian's stockfish gives
// (bench/speed/perft960.py compares many more), the colours mirrored too, and
// every move of the trees played and taken back exactly.
TEST(Perft, Chess960PositionsMatchTheReferenceCounts) {
    const auto cases = read_perft_cases("perft960.epd");
    ASSERT_GE(cases.size(), 12u);
    for (const auto& c : cases) {
        c_stelling pos = position_from_fen(c.fen);
        for (size_t depth = 1; depth <= c.counts.size(); ++depth)
            EXPECT_EQ(perft(pos, static_cast<int>(depth)), c.counts[depth - 1]) << c.fen << " depth " << depth;
        const int depth = depth_within(c, 500000);
        const u64 expected = c.counts[static_cast<std::size_t>(depth) - 1];
        EXPECT_EQ(perft_by_list(pos, depth), expected) << c.fen << " by list, depth " << depth;
        c_stelling mirrored(mirror_colours(state_from_fen(c.fen)));
        EXPECT_EQ(perft(mirrored, depth), expected) << c.fen << " mirrored, depth " << depth;
        c_speel_stelling mailbox(pos);
        c_tree_checker checker;
        checker.walk(pos, mailbox, depth_within(c, 50000));
        EXPECT_EQ(checker.fault, "") << c.fen;
    }
}

// The same promises in odd corners: scattered men, many queens, castling bits
// on pieces that stand elsewhere.
TEST(Perft, RandomPositionsKeepEveryPromise) {
    std::mt19937 random(20240607);
    for (int i = 0; i < 300; ++i) {
        c_stelling pos(random_position(random));
        c_speel_stelling mailbox(pos);
        c_tree_checker checker;
        checker.walk(pos, mailbox, 2);
        ASSERT_EQ(checker.fault, "") << "position " << i;
    }
}

// The fast generator lists the same moves as c_keuze_lijst (check flags
// apart) and counts as many, in every position two plies below scattered men.
TEST(Perft, FastGeneratorAgreesWithTheListEverywhere) {
    std::mt19937 random(5150);
    auto same_moves = [](c_stelling& pos) {
        c_keuze_lijst list(&pos);
        list.fill();
        std::vector<u32> expected, found;
        for (Move m : list) {
            m.flags &= static_cast<u8>(~flag_check);
            expected.push_back(m.value());
        }
        Move moves[legal_moves_capacity];
        const int n = generate_legal_moves(pos, moves);
        for (int i = 0; i < n; ++i) found.push_back(moves[i].value());
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        return expected == found && count_legal_moves(pos) == n;
    };
    // En passant along a pinned rank, out of a pawn's check, against a
    // knight's check, opening a diagonal; pinned promotions; castling past attacks.
    for (const char* fen :
         {"8/8/8/K2pP2r/8/8/8/7k w - d6", "8/8/8/2k5/3pP3/8/8/4K3 b - e3", "8/8/8/8/k2Pp2Q/8/8/3K4 b - d3",
          "8/8/3k4/4pP2/8/8/8/B3K3 w - e6", "8/8/1n6/2KpP3/8/8/8/7k w - d6", "8/8/8/3k4/4pP2/8/8/5KB1 b - f3",
          "2r3k1/1P6/8/8/8/8/8/1K6 w - -", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "r3k2r/8/8/8/8/8/8/2R1K1r1 b kq -",
          "4k3/8/8/8/8/8/3p1q2/4K3 w - -"}) {
        c_stelling pos = position_from_fen(fen);
        ASSERT_TRUE(same_moves(pos)) << fen;
    }
    for (int i = 0; i < 300; ++i) {
        c_stelling pos(random_position(random));
        ASSERT_TRUE(same_moves(pos)) << "position " << i;
        c_keuze_lijst list(&pos);
        list.fill();
        for (const Move& m : list) {
            const u8 saved = pos.make_move(m);
            EXPECT_TRUE(same_moves(pos)) << "position " << i << " after " << coordinate_text(m);
            pos.unmake_move(m, saved);
        }
    }
}
