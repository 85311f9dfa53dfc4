#include <string>

#include "board/fen.h"
#include "board/keuze_lijst.h"
#include "file_test_support.h"
#include "files/position_file.h"
#include "files/random_game.h"

namespace {

class PositionFile : public c_file_test {
protected:
    int read(const std::string& name) {
        state.clear();
        state.board[sq_a1] = make_piece(black, queen);  // shows whether a failed read touched it
        half_moves = -1;
        c_captured_output capture;
        int status = read_position_file(state, half_moves, name.c_str(), test_output.console_or_silent());
        output = capture.str();
        return status;
    }
    int read_text(const std::string& text) {
        write_file("p", text);
        return read("p");
    }
    int write(const c_basis_stelling& position, const std::string& name) {
        c_captured_output capture;
        int status = write_position_file(position, name.c_str(), test_output.console_or_silent());
        output = capture.str();
        return status;
    }
    bool untouched() const { return state.board[sq_a1] == make_piece(black, queen); }

    c_opzet_stelling state;
    int half_moves = -1;
    std::string output;
};

const char start_position_file[] =
    "w: Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 a2 b2 c2 d2 e2 f2 g2 h2\n"
    "z: a7 b7 c7 d7 e7 f7 g7 h7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8\n"
    "w\n";

bool same_board(const c_basis_stelling& a, const c_basis_stelling& b) {
    for (int sq = 0; sq < 64; ++sq)
        if (a.board[sq] != b.board[sq]) return false;
    return true;
}

TEST_F(PositionFile, StartPositionRoundTrip) {
    EXPECT_EQ(write(begin_stelling, "p"), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(read_file("p"), start_position_file);
    EXPECT_EQ(read("p"), 0);
    EXPECT_EQ(output,
              "-- p --\n"
              "\nw: Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 a2 b2 c2 d2 e2 f2 g2 h2"
              "\nz: a7 b7 c7 d7 e7 f7 g7 h7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8"
              "\nw:\n");
    EXPECT_TRUE(same_board(state, begin_stelling));
    EXPECT_TRUE(state.moved.empty());
    EXPECT_EQ(state.en_passant, no_square);
    EXPECT_EQ(state.side, white);
}

TEST_F(PositionFile, HeadersPlacePiecesAndNameTheSideToMove) {
    struct header_case {
        std::string text;
        Color side;
        Square square;
        Piece piece;
    } cases[] = {
        {"w: Ke1\nz: Ke8\n", black, sq_e8, make_piece(black, king)},
        {"w: Ke1\nz: Ke8\nz\nw: Qd1", black, sq_d1, empty},
        {"w: Ke1 Pg1\nz: Ke8\nw", white, sq_g1, make_piece(white, knight)},
        {"Ke1 Db3 z: ke8", black, 17, make_piece(white, queen)},
        {"Wit: Ke1 Zwart: Ke8 Tc7 White", white, 50, make_piece(black, rook)},
        {"w:Ke1 z:Ke8 Lc5\r\nw\r\n", white, 34, make_piece(black, bishop)},
        {"", white, sq_e1, empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_text(c.text), 0);
        EXPECT_EQ(state.side, c.side);
        EXPECT_EQ(state.board[c.square], c.piece);
    }
}

TEST_F(PositionFile, RejectedTokensEndTheReadAndLeaveTheTargetAlone) {
    const std::string header39 = "w" + std::string(38, 'x');
    struct reject_case {
        std::string text;
        std::string echo;
    } cases[] = {
        {"w: e1", "\nw: e1?\n"},
        {"w: Ke1\nz: Ke8 d8", "\nw: Ke1\nz: Ke8 d8?\n"},
        {"w : Ke1", "\nw: :?\n"},
        {"w: Ke1 Qe1", "\nw: Ke1 Qe1?\n"},
        {"w: xKe1", "\nw: xKe1?\n"},
        {"w: Ke1* z: Ke8", "\nw: Ke1*?\n"},
        {"w: Ki1", "\nw: Ki1?\n"},
        {"w: " + std::string(39, 'a') + "e1", "\nw: " + std::string(39, 'a') + "?\n"},
        {"w: Ke" + std::string(1, '\0') + "1", "\nw: Ke?\n"},
        {"w: \xFFKe1", "\nw: \xFFKe1?\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_text(c.text), 2);
        EXPECT_EQ(output, "-- p --\n" + c.echo);
        EXPECT_TRUE(untouched());
    }
    // 39 characters are still a token; only the 40th is too many.
    EXPECT_EQ(read_text("z: Ke8 " + header39 + " Ke1"), 0);
    EXPECT_EQ(state.board[sq_e1], make_piece(white, king));
    EXPECT_EQ(read_text("z: Ke8 " + header39 + "x Ke1"), 2);
    EXPECT_EQ(output, "-- p --\n\nz: Ke8 " + header39 + "?\n");
}

// Black's header may also be "b:" (or "B:", "black"), beside "z:"; a b or B
// that begins a longer token is still a piece or a pawn.
TEST_F(PositionFile, BlackHeadersBesideZ) {
    struct header_case {
        std::string text;
        Color side;
        Square square;
        Piece piece;
    } cases[] = {
        {"w: Ke1\nb: Ke8 b7\nb\n", black, 49, make_piece(black, pawn)},
        {"W: Ke1 b2\nB: Ke8 Bc4\nW\n", white, 26, make_piece(black, bishop)},
        {"White: Ke1 Bb2\nBlack: Ke8\n", black, 9, make_piece(white, bishop)},
        {"w: Ke1\nBLACK: Ke8\nb", black, sq_e8, make_piece(black, king)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_text(c.text), 0);
        EXPECT_EQ(state.side, c.side);
        EXPECT_EQ(state.board[c.square], c.piece);
    }
    // Echoed in the written form.
    EXPECT_EQ(output, "-- p --\n\nw: Ke1\nz: Ke8\nz:\n");
    EXPECT_EQ(read_text("w: Ke1 Bl: Ke8"), 2);
    EXPECT_EQ(output, "-- p --\n\nw: Ke1 Bl?\n");
}

// A first line in FEN or EPD is a position of its own, with its castling
// rights, en-passant square and (FEN) half-move clock; the rest of the file
// is not read.
TEST_F(PositionFile, ReadsAFenOrEpdFirstLine) {
    struct fen_case {
        std::string text;
        std::string fen;  // as the position is read back
        int half_moves;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 40\nw: Ke1\n", "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1", 12},
        {"\n  \trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 bm e5; id \"open\";\r\n",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 0},
        {"4k3/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
        {"4k3/8/8/8/8/8/8/4K3 w - - 3 9 extra", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 3},
        {"4k3/8/8/8/8/8/8/4K3 w - - hmvc 3;", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_text(c.text), 0);
        EXPECT_EQ(fen_text(state), c.fen);
        EXPECT_EQ(half_moves, c.half_moves);
    }
    EXPECT_EQ(output, "-- p --\n4k3/8/8/8/8/8/8/4K3 w - -\n");

    EXPECT_EQ(read_text("4k3/8/8/8/8/8/8 w - -\n"), 2);
    EXPECT_EQ(output, "-- p --\n4k3/8/8/8/8/8/8 w - -? placement: fewer than 8 ranks\n");
    EXPECT_TRUE(untouched());
    EXPECT_EQ(read_text("4k3/8/8/8/8/8/8/4K3\nw - -\n"), 2);
    EXPECT_TRUE(untouched());
}

// Whatever form was read, the position is written as piece lists.
TEST_F(PositionFile, AFenPositionIsWrittenAsPieceLists) {
    ASSERT_EQ(read_text("4k3/8/8/8/8/8/3P4/4K2R b K - 0 1\n"), 0);
    c_opzet_stelling loaded;
    loaded.copy_board_state(state);
    ASSERT_EQ(write(loaded, "q"), 0);
    EXPECT_EQ(read_file("q"), "w: Ke1 Rh1 d2\nz: Ke8\nz\n");
    ASSERT_EQ(read("q"), 0);
    EXPECT_EQ(fen_text(state), "4k3/8/8/8/8/8/3P4/4K2R b K - 0 1");
}

TEST_F(PositionFile, MovedSetIsRebuiltFromHomeSquares) {
    c_basis_stelling saved;
    saved.board[sq_e1 + 8] = make_piece(white, king);  // e2
    saved.board[sq_h1] = make_piece(white, rook);      // went away and came back
    saved.moved.insert(sq_h1);
    saved.moved.insert(sq_e1 + 8);
    saved.board[sq_e8] = make_piece(black, king);
    saved.board[52] = make_piece(black, pawn);  // e7: home
    saved.board[36] = make_piece(black, pawn);  // e5: moved
    saved.board[28] = make_piece(white, pawn);  // e4, just jumped there
    saved.moved.insert(28);
    saved.en_passant = 20;
    saved.side = black;
    ASSERT_EQ(write(saved, "p"), 0);
    EXPECT_EQ(read_file("p"), "w: Rh1 Ke2 e4\nz: e5 e7 Ke8\nz\n");
    ASSERT_EQ(read("p"), 0);
    EXPECT_TRUE(same_board(state, saved));
    c_bitbord expected_moved;
    expected_moved.insert(sq_e1 + 8);
    expected_moved.insert(28);
    expected_moved.insert(36);
    EXPECT_EQ(state.moved, expected_moved);
    EXPECT_EQ(state.en_passant, no_square);
    EXPECT_EQ(state.side, black);
}

TEST_F(PositionFile, PositionWith218MovesLoads) {
    c_basis_stelling composed;
    std::string error;
    ASSERT_TRUE(read_fen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", composed, error)) << error;
    ASSERT_EQ(write(composed, "p"), 0);
    ASSERT_EQ(read("p"), 0);
    c_stelling position(state);
    EXPECT_EQ(position.check_sanity(), 0u);
    c_keuze_lijst list(&position);
    list.fill();
    EXPECT_EQ(list.count, 218);
}

TEST_F(PositionFile, PositionsOfRandomGamesRoundTrip) {
    c_random_moves random(7);
    for (int game = 0; game < 20; ++game) {
        c_notatie record;
        play_random_game(record, random, 200);
        c_stelling position{begin_stelling};
        for (int i = 0; i < record.count; ++i) {
            position.make_move(record.moves[i]);
            if (i % 17 != 0) continue;
            ASSERT_EQ(write(position, "p"), 0);
            ASSERT_EQ(read("p"), 0);
            ASSERT_TRUE(same_board(state, position)) << "game " << game << " ply " << i;
            ASSERT_EQ(state.side, position.side);
            ASSERT_EQ((state.moved & ~position.occupied).bits, 0u);
        }
    }
}

TEST_F(PositionFile, NamesAndFailures) {
    EXPECT_EQ(write(begin_stelling, "  "), 0);
    EXPECT_EQ(read_file("pos"), start_position_file);
    EXPECT_EQ(read(" pos"), 0);
    EXPECT_EQ(output.substr(0, 10), "-- pos --\n");

    EXPECT_EQ(read("missing"), 1);
    EXPECT_EQ(output, " ? open: missing\n");
    EXPECT_TRUE(untouched());
    std::filesystem::create_directory("folder");
    EXPECT_EQ(read("folder"), 1);
    EXPECT_EQ(output, " ? open: folder\n");
    EXPECT_EQ(write(begin_stelling, "no/such/folder"), 1);
    EXPECT_EQ(output, " ? open: no/such/folder: No such file or directory\n");
    EXPECT_EQ(write(begin_stelling, "/dev/full"), 1);
    EXPECT_EQ(output, " ? write: /dev/full: No space left on device\n");

    test_output.stream = nullptr;
    EXPECT_EQ(read("pos"), 0);
    EXPECT_EQ(read_text("w: e1"), 2);
    EXPECT_EQ(read("missing"), 1);
    EXPECT_EQ(write(begin_stelling, "no/such/folder"), 1);
    EXPECT_EQ(output, "");
}

}  // namespace
