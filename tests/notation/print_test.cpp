#include <iomanip>

#include "notation_helpers.h"

using namespace notation_test;

namespace {

std::string long_form(const Move& m) {
    return printed([&](std::ostream& os) { print_long(os, m); });
}
std::string column_form(const Move& m) {
    return printed([&](std::ostream& os) { print_column(os, m); });
}
std::string short_form(const Move& m, const char* letters = notation_letters) {
    return printed([&](std::ostream& os) { print_short(os, m, letters); });
}
std::string coordinate_form(const Move& m) {
    return printed([&](std::ostream& os) { print_coordinate(os, m); });
}
std::string clock_form(u32 t) {
    return printed([&](std::ostream& os) { print_clock(os, t); });
}

// A move with its flags as the game controller would leave them.
Move marked(const Position& s, const char* from, const char* to, int promotion_index = -1) {
    Move m = s.find(from, to, promotion_index);
    mark_disambiguation(s.list->moves, s.list->count, m);
    return m;
}

struct Forms {
    const char* fen;
    const char* from;
    const char* to;
    int promotion_index;
    u8 extra_flags;  // e.g. the no-reply flag the controller sets
    const char* long_text;
    const char* column_text;
    const char* short_text;
    const char* coordinate_text;
};

const Forms forms[] = {
    {start_fen, "e2", "e4", -1, 0, " e2-e4", " e4 ", "e4", "e2e4 "},
    {start_fen, "g1", "f3", -1, 0, "Ng1-f3", "Nf3 ", "Nf3", "g1f3 "},
    {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", "e4", "d5", -1, 0, " e4xd5", "ed5:", "exd5",
     "e4d5 "},
    {"rnbqkbnr/ppp1pppp/3p4/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "f1", "b5", -1, 0, "Bf1-b5+", "Bb5+", "Bb5+",
     "f1b5 "},
    {"r1bqkbnr/pppppppp/2n5/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "f1", "b5", -1, 0, "Bf1-b5", "Bb5 ", "Bb5",
     "f1b5 "},
    {"rnbqkbnr/1ppppppp/p7/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "f1", "a6", -1, 0, "Bf1xa6", "Ba6:", "Bxa6",
     "f1a6 "},
    {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1", "d2", -1, 0, "Nb1-d2", "Nbd2", "Nbd2", "b1d2 "},
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1", "a3", -1, 0, "Ra1-a3", "R1a3", "R1a3", "a1a3 "},
    {"4k3/8/8/8/3Q4/8/8/Q2QK3 w - - 0 1", "d1", "a4", -1, 0, "Qd1-a4+", "Qda4", "Qd1a4+", "d1a4 "},
    {"4k3/8/8/8/3Q4/8/8/Q2QK3 w - - 0 1", "a1", "a4", -1, 0, "Qa1-a4+", "Qaa4", "Qaa4+", "a1a4 "},
    {"4k3/8/8/8/3Q4/8/8/Q2QK3 w - - 0 1", "d4", "a4", -1, 0, "Qd4-a4+", "Q4a4", "Q4a4+", "d4a4 "},
    {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7", "e8", 3, 0, " e7-e8Q", " e8Q", "e8=Q", "e7e8Q"},
    {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7", "e8", 0, 0, " e7-e8N", " e8N", "e8=N", "e7e8N"},
    {"3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "d8", 3, 0, " e7xd8Q+", "ed8Q", "exd8=Q+", "e7d8Q"},
    {"3r3k/4P3/8/8/8/8/8/K7 w - - 0 1", "e7", "d8", 1, 0, " e7xd8B", "ed8B", "exd8=B", "e7d8B"},
    {"3r2k1/4P3/6K1/8/8/8/8/8 w - - 0 1", "e7", "e8", 3, flag_no_reply, " e7-e8Q#", " e8Q", "e8=Q#", "e7e8Q"},
    {"3r3k/4P3/8/8/8/8/8/K7 w - - 0 1", "e7", "d8", 2, 0, " e7xd8R+", "ed8R", "exd8=R+", "e7d8R"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", -1, 0, " e5xd6", "ed6:", "exd6", "e5d6 "},
    {"8/4k3/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", -1, 0, " e5xd6+", "ed6+", "exd6+", "e5d6 "},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1", -1, 0, "   O-O", " OO ", "O-O", "e1g1 "},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "c1", -1, 0, "  O-O-O", "OOO ", "O-O-O", "e1c1 "},
    {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", -1, 0, "   O-O+", " OO+", "O-O+", "e1g1 "},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "c8", -1, 0, "  O-O-O", "OOO ", "O-O-O", "e8c8 "},
    {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1", "a8", -1, 0, "Ra1-a8+", "Ra8+", "Ra8+", "a1a8 "},
    {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "e2", -1, 0, "Ke1-e2", "Ke2 ", "Ke2", "e1e2 "},
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "g8", "f6", -1, 0, "Ng8-f6", "Nf6 ", "Nf6",
     "g8f6 "},
    {"k7/8/8/8/8/8/1q6/K7 w - - 0 1", "a1", "b2", -1, 0, "Ka1xb2", "Kb2:", "Kxb2", "a1b2 "},
};

}  // namespace

TEST(PrintMove, EveryFormOfTheExamples) {
    for (const auto& f : forms) {
        Position s(f.fen);
        Move m = marked(s, f.from, f.to, f.promotion_index);
        m.flags |= f.extra_flags;
        const std::string what = std::string(f.from) + f.to + " in " + f.fen;
        EXPECT_EQ(long_form(m), f.long_text) << what;
        EXPECT_EQ(column_form(m), f.column_text) << what;
        EXPECT_EQ(column_form(m).size(), 4u) << what;
        EXPECT_EQ(short_form(m), f.short_text) << what;
        EXPECT_EQ(coordinate_form(m), f.coordinate_text) << what;
        // The plain form: no blank, a lower-case promotion letter.
        std::string plain = f.coordinate_text;
        if (plain.back() == ' ')
            plain.pop_back();
        else
            plain.back() = static_cast<char>(plain.back() | 0x20);
        EXPECT_EQ(coordinate_text(m), plain) << what;
    }
}

TEST(PrintMove, ShortFormUsesTheGivenLetters) {
    const char dutch[9] = "? PLTDK!";
    Position s("4k3/4P3/8/8/8/8/8/R3K1N1 w - - 0 1");
    EXPECT_EQ(short_form(s.find("g1", "f3"), dutch), "Pf3");
    EXPECT_EQ(short_form(s.find("a1", "a7"), dutch), "Ta7");
    Position p("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
    EXPECT_EQ(short_form(p.find("e7", "d8", 3), dutch), "exd8=D+");
}

TEST(PrintMove, ColumnFormShowsOnlyTheFileWhenBothFlagsAreSet) {
    Move m{};
    m.from = sq("d1");
    m.to = sq("a4");
    m.kind = queen;
    m.flags = flag_show_file | flag_show_rank | flag_check;
    EXPECT_EQ(column_form(m), "Qda4");
    EXPECT_EQ(short_form(m), "Qd1a4+");
    m.flags = flag_show_rank | flag_check;
    EXPECT_EQ(column_form(m), "Q1a4");
    EXPECT_EQ(short_form(m), "Q1a4+");
}

TEST(PrintSquare, FileLetterAndRankDigit) {
    EXPECT_EQ(printed([](std::ostream& os) { print_square(os, 0); }), "a1");
    EXPECT_EQ(printed([](std::ostream& os) { print_square(os, 28); }), "e4");
    EXPECT_EQ(printed([](std::ostream& os) { print_square(os, 63); }), "h8");
    EXPECT_EQ(printed([](std::ostream& os) { print_square(print_square(os, 12), 28); }), "e2e4");
}

TEST(PrintClock, HoursMinutesSecondsTenths) {
    EXPECT_EQ(clock_form(0), "0:00:00.0");
    EXPECT_EQ(clock_form(3000), "0:05:00.0");
    EXPECT_EQ(clock_form(36000), "1:00:00.0");
    EXPECT_EQ(clock_form(12345), "0:20:34.5");
    EXPECT_EQ(clock_form(35999), "0:59:59.9");
    EXPECT_EQ(clock_form(360000 + 601), "10:01:00.1");
    // The fill character is a blank again afterwards.
    EXPECT_EQ(printed([](std::ostream& os) { print_clock(os, 3000) << ' ' << std::setw(4) << 7; }), "0:05:00.0    7");
}

TEST(PrintBoard, StartPositionPicture) {
    const std::string expected =
        "\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "8 | r |:n:| b |:q:| k |:b:| n |:r:|\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "7 |:v:| v |:v:| v |:v:| v |:v:| v |\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "6 |   |:::|   |:::|   |:::|   |:::|\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "5 |:::|   |:::|   |:::|   |:::|   |\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "4 |   |:::|   |:::|   |:::|   |:::|\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "3 |:::|   |:::|   |:::|   |:::|   |\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "2 | ^ |:^:| ^ |:^:| ^ |:^:| ^ |:^:|\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "1 |:R:| N |:B:| Q |:K:| B |:N:| R |\n"
        "  +---+---+---+---+---+---+---+---+\n"
        "    a   b   c   d   e   f   g   h\n";
    EXPECT_EQ(printed([](std::ostream& os) { print_board(os, begin_stelling, false); }), expected);
    EXPECT_EQ(printed([](std::ostream& os) { print_board(os, begin_stelling, true); }), expected);
}

TEST(PrintBoard, WhiteAlwaysAtTheBottomWithBlackToMove) {
    Position s("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
    std::string text = printed([&](std::ostream& os) { print_board(os, s.position, true); });
    EXPECT_NE(text.find("8 |   |:::|   |:::| k |:::|   |:::|\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 |:::|   |:::|   |:K:|   |:::|   |\n"), std::string::npos) << text;
}

TEST(PrintPlacements, StartPositionAndMovedPieces) {
    EXPECT_EQ(printed([](std::ostream& os) { print_placements(os, begin_stelling); }),
              "\nRa1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 ^a2 ^b2 ^c2 ^d2 ^e2 ^f2 ^g2 ^h2 \n"
              "\nva7 vb7 vc7 vd7 ve7 vf7 vg7 vh7 ra8 nb8 bc8 qd8 ke8 bf8 ng8 rh8 \n");
    Position s("4k3/8/8/8/8/8/4P3/R3K3 w - - 0 1");  // no castling rights: moved bits on the home squares
    EXPECT_EQ(printed([&](std::ostream& os) { print_placements(os, s.position); }), "\nRa1*Ke1*^e2 \n\nke8*\n");
    c_basis_stelling empty_board;
    EXPECT_EQ(printed([&](std::ostream& os) { print_placements(os, empty_board); }), "\n\n\n\n");
}

TEST(PrintMoveList, BothStyles) {
    Position one("k7/8/8/8/8/8/1q6/K7 w - - 0 1");  // Kxb2 is the only move
    ASSERT_EQ(one.list->count, 1);
    EXPECT_EQ(printed([&](std::ostream& os) { print_move_list(os, *one.list, 1); }), "\nKa1xb2    \n");
    EXPECT_EQ(printed([&](std::ostream& os) { print_move_list(os, *one.list, 0); }), "\nKb2: \n");

    Position start(start_fen);
    std::string long_list = printed([&](std::ostream& os) { print_move_list(os, *start.list, 1); });
    std::string column_list = printed([&](std::ostream& os) { print_move_list(os, *start.list, 0); });
    EXPECT_EQ(long_list.size(), 2u + 20u * 10u);
    EXPECT_EQ(column_list.size(), 2u + 20u * 5u);
    EXPECT_NE(long_list.find(" e2-e4    "), std::string::npos);
    EXPECT_NE(long_list.find("Ng1-f3    "), std::string::npos);
    EXPECT_NE(column_list.find(" e4  "), std::string::npos);
    EXPECT_NE(column_list.find("Nf3  "), std::string::npos);
    // The stream's alignment is as it was.
    EXPECT_EQ(printed([&](std::ostream& os) { print_move_list(os, *one.list, 1) << std::setw(3) << 5; }),
              "\nKa1xb2    \n  5");

    Position castle("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    long_list = printed([&](std::ostream& os) { print_move_list(os, *castle.list, 1); });
    EXPECT_NE(long_list.find("  O-O-O   "), std::string::npos);
    EXPECT_NE(long_list.find("   O-O    "), std::string::npos);
}

// Two knights on one rank show the file, two rooks on one file the rank, and
// three queens sharing the mover's rank and file both (the column form only the file).
TEST(MarkDisambiguation, OriginFlagsAndTheirForms) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        int count;
        u8 flags;
        const char* short_text;
        const char* column_text;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1", "d2", 2, flag_show_file, "Nbd2", "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1", "a3", 2, flag_show_rank, "R1a3", "R1a3"},
        {"4k3/8/8/8/3Q4/8/8/Q2QK3 w - - 0 1", "d1", "a4", 3, flag_show_file | flag_show_rank, "Qd1a4+", "Qda4"},
    };
    for (const Case& c : cases) {
        Position s(c.fen);
        Move m = s.find(c.from, c.to);
        EXPECT_EQ(mark_disambiguation(s.list->moves, s.list->count, m), c.count) << c.fen;
        EXPECT_EQ(m.flags & (flag_show_file | flag_show_rank), c.flags) << c.fen;
        EXPECT_EQ(short_form(m), c.short_text);
        EXPECT_EQ(column_form(m), c.column_text);
    }
}

TEST(MarkDisambiguation, SingleMovesPawnsAndKingsKeepTheirFlags) {
    Position s(start_fen);
    Move m = s.find("g1", "f3");
    const u8 before = m.flags;
    EXPECT_EQ(mark_disambiguation(s.list->moves, s.list->count, m), 1);
    EXPECT_EQ(m.flags, before);
    Move p = s.find("e2", "e4");
    EXPECT_EQ(mark_disambiguation(s.list->moves, s.list->count, p), 1);
    EXPECT_EQ(p.flags, s.find("e2", "e4").flags);
    // Two pawns that can take on d5: counted, no flags.
    Position t("4k3/8/8/3p4/2P1P3/8/8/4K3 w - - 0 1");
    Move c = t.find("e4", "d5");
    EXPECT_EQ(mark_disambiguation(t.list->moves, t.list->count, c), 2);
    EXPECT_EQ(c.flags & (flag_show_file | flag_show_rank), 0);
    // Four promotions of one pawn count as four.
    Position q("8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    Move e8 = q.find("e7", "e8", 3);
    EXPECT_EQ(mark_disambiguation(q.list->moves, q.list->count, e8), 4);
    EXPECT_EQ(e8.flags & (flag_show_file | flag_show_rank), 0);
    // A move not in the list counts 0.
    Move none{};
    none.from = sq("a1");
    none.to = sq("a8");
    none.kind = rook;
    EXPECT_EQ(mark_disambiguation(s.list->moves, s.list->count, none), 0);
}
