#include <optional>

#include "notation_helpers.h"

using namespace notation_test;

namespace {

std::optional<ParsedMove> parse(const std::string& text) {
    ParseBuffer b;
    set_parse_text(b, text.c_str());
    ParsedMove p{};
    if (parse_move(b, p) != 0) return std::nullopt;
    return p;
}

// The single legal move the text names, or nothing.
std::optional<Move> match(const Position& s, const std::string& text) {
    auto p = parse(text);
    if (!p) return std::nullopt;
    int index = -1;
    if (!match_move(s.list->moves, s.list->count, *p, index)) return std::nullopt;
    return s.list->moves[index];
}

struct MatchCase {
    const char* fen;
    const char* text;
    const char* from;  // nullptr: no single legal move fits (or the text does not parse)
    const char* to;
    int promotion_index = -1;
};

const char* const after_e4_d5 = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2";
const char* const after_e4_e5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
const char* const after_c3_e5 = "rnbqkbnr/pppp1ppp/8/4p3/8/2P5/PP1PPPPP/RNBQKBNR w KQkq - 0 2";
const char* const knights_b1_f3 = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
const char* const knights_g1_g5 = "4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1";
const char* const knight_and_pawn = "4k3/8/8/8/8/2N5/4P3/4K3 w - - 0 1";
const char* const promotion = "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1";
const char* const castling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
const char* const castling_black = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1";
const char* const rook_e2 = "4k3/8/8/8/8/8/4R3/K7 w - - 0 1";

const MatchCase match_cases[] = {
    {start_fen, "e4", "e2", "e4"},
    {start_fen, "e2-e4", "e2", "e4"},
    {start_fen, "e2e4", "e2", "e4"},
    {start_fen, "e2xe4", "e2", "e4"},
    {start_fen, "e4Q", "e2", "e4"},  // a promotion letter on a non-promotion is ignored
    {start_fen, "e4+", "e2", "e4"},
    {start_fen, "Nf3", "g1", "f3"},
    {start_fen, "Pf3", "g1", "f3"},        // P is the Dutch knight
    {start_fen, "Pe4", nullptr, nullptr},  // no knight reaches e4
    {start_fen, "Ng1-f3", "g1", "f3"},
    {start_fen, "Nd2", nullptr, nullptr},  // d2 is occupied
    {start_fen, "e5", nullptr, nullptr},
    {start_fen, "Kg1", nullptr, nullptr},
    {knight_and_pawn, "Pe4", "c3", "e4"},
    {knight_and_pawn, "e4", "e2", "e4"},
    {knight_and_pawn, "Ne4", "c3", "e4"},
    {after_e4_d5, "exd5", "e4", "d5"},
    {after_e4_d5, "ed5:", "e4", "d5"},
    {after_e4_d5, "ed5", "e4", "d5"},
    {after_e4_d5, "e4xd5", "e4", "d5"},
    {after_e4_d5, "e4:d5", "e4", "d5"},
    {after_e4_d5, "eXd5", "e4", "d5"},
    {after_e4_d5, "fxd5", nullptr, nullptr},
    {after_e4_e5, "Lb5", "f1", "b5"},
    {after_e4_e5, "Bb5", "f1", "b5"},
    {after_e4_e5, "Lb5:", "f1", "b5"},
    {after_e4_e5, "Dh5", "d1", "h5"},
    {after_e4_e5, "Qh5", "d1", "h5"},
    {after_e4_e5, "Ke2", "e1", "e2"},
    {after_e4_e5, "kE2", nullptr, nullptr},  // upper-case E is no file
    {after_c3_e5, "Db3+", "d1", "b3"},
    {after_c3_e5, "Qb3", "d1", "b3"},
    {knights_b1_f3, "Nbd2", "b1", "d2"},
    {knights_b1_f3, "Nfd2", "f3", "d2"},
    {knights_b1_f3, "Nb1d2", "b1", "d2"},
    {knights_b1_f3, "b1d2", "b1", "d2"},
    {knights_b1_f3, "Nd2", nullptr, nullptr},  // ambiguous
    {knights_b1_f3, "Ncd2", nullptr, nullptr},
    {knights_g1_g5, "N1f3", "g1", "f3"},
    {knights_g1_g5, "N5f3", "g5", "f3"},
    {knights_g1_g5, "Nf3", nullptr, nullptr},
    {knights_g1_g5, "Ngf3", nullptr, nullptr},
    {promotion, "e8=Q", "e7", "e8", 3},
    {promotion, "e8Q", "e7", "e8", 3},
    {promotion, "e8=D", "e7", "e8", 3},
    {promotion, "e7e8q", "e7", "e8", 3},
    {promotion, "e7-e8=Q", "e7", "e8", 3},
    {promotion, "e8", "e7", "e8", 3},  // no letter: only the queen promotion fits
    {promotion, "e7e8", "e7", "e8", 3},
    {promotion, "e8N", "e7", "e8", 0},
    {promotion, "e8P", "e7", "e8", 0},
    {promotion, "e7e8n", "e7", "e8", 0},
    {promotion, "e7e8p", "e7", "e8", 0},
    {promotion, "e8=L", "e7", "e8", 1},
    {promotion, "e8B", "e7", "e8", 1},
    {promotion, "e7e8l", "e7", "e8", 1},
    {promotion, "e8T", "e7", "e8", 2},
    {promotion, "e8=R", "e7", "e8", 2},
    {promotion, "e7e8t", "e7", "e8", 2},
    {promotion, "e7e8r", "e7", "e8", 2},
    {promotion, "e7e8b", nullptr, nullptr},  // lower-case b is a file
    {promotion, "e8K", nullptr, nullptr},    // K is no promotion letter: e8 K does not parse as a square
    {promotion, "exd8=Q+", "e7", "d8", 3},
    {promotion, "ed8N", "e7", "d8", 0},
    {promotion, "ed8", "e7", "d8", 3},
    {castling, "O-O", "e1", "g1"},
    {castling, "0-0", "e1", "g1"},
    {castling, "o-o", "e1", "g1"},
    {castling, "OO", "e1", "g1"},
    {castling, "O-O+", "e1", "g1"},
    {castling, "O-O-O", "e1", "c1"},
    {castling, "0-0-0", "e1", "c1"},
    {castling, "Kg1", "e1", "g1"},  // castling is a king move from e1 to g1
    {castling, "Kc1", "e1", "c1"},
    {castling, "e1g1", "e1", "g1"},
    {castling, "Rh1", nullptr, nullptr},
    {castling, "O", nullptr, nullptr},
    {castling, "O-O-O-O", nullptr, nullptr},
    {castling_black, "O-O", "e8", "g8"},
    {castling_black, "O-O-O", "e8", "c8"},
    {castling_black, "Kg8", "e8", "g8"},
    {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "O-O", nullptr, nullptr},  // rooks and king have moved
    {rook_e2, "e2e4", "e2", "e4"},                                 // the full origin fits any piece type
    {rook_e2, "e2-e4", "e2", "e4"},
    {rook_e2, "Re4", "e2", "e4"},
    {rook_e2, "e4", nullptr, nullptr},
};

}  // namespace

TEST(ParseMove, TableOfTextsMatchesTheLegalMove) {
    for (const auto& c : match_cases) {
        Position s(c.fen);
        auto m = match(s, c.text);
        if (!c.from) {
            EXPECT_FALSE(m.has_value()) << c.text << " in " << c.fen;
            continue;
        }
        ASSERT_TRUE(m.has_value()) << c.text << " in " << c.fen;
        EXPECT_EQ(m->from, square_named(c.from)) << c.text;
        EXPECT_EQ(m->to, square_named(c.to)) << c.text;
        if (c.promotion_index >= 0) {
            EXPECT_TRUE(m->is_promotion()) << c.text;
            EXPECT_EQ(m->promotion_index(), c.promotion_index) << c.text;
        }
    }
}

TEST(ParseMove, ParsedFieldsOfTheEdgeCases) {
    struct Fields {
        const char* text;
        u8 piece, mask, bits;
        const char* destination;
        u8 promotion;
    };
    const Fields cases[] = {
        {"e4", pawn, 0, 0, "e4", no_promotion},
        {"e2-e4", any_piece, 0x3F, 12, "e4", no_promotion},
        {"e2e4", any_piece, 0x3F, 12, "e4", no_promotion},
        {"Pe4", knight, 0, 0, "e4", no_promotion},
        {"exd5", pawn, 0x07, 4, "d5", no_promotion},
        {"ed5:", pawn, 0x07, 4, "d5", no_promotion},
        {"Nbd2", knight, 0x07, 1, "d2", no_promotion},
        {"N1f3", knight, 0x38, 0, "f3", no_promotion},
        {"Ng1f3", knight, 0x3F, 6, "f3", no_promotion},
        {"Lb5", bishop, 0, 0, "b5", no_promotion},
        {"Db3+", queen, 0, 0, "b3", no_promotion},
        {"Td1", rook, 0, 0, "d1", no_promotion},
        {"kd1", king, 0, 0, "d1", no_promotion},
        {"e8=Q", pawn, 0, 0, "e8", queen},
        {"e8Q", pawn, 0, 0, "e8", queen},
        {"e7e8q", any_piece, 0x3F, 52, "e8", queen},
        {"e7e8n", any_piece, 0x3F, 52, "e8", knight},
        {"e8=Q#", pawn, 0, 0, "e8", queen},
        {"garbage e4", pawn, 0, 0, "e4", no_promotion},  // before the piece nothing is examined
        {"zzKe4", king, 0, 0, "e4", no_promotion},
    };
    for (const auto& c : cases) {
        auto p = parse(c.text);
        ASSERT_TRUE(p.has_value()) << c.text;
        EXPECT_EQ(p->castling, 0) << c.text;
        EXPECT_EQ(p->piece, c.piece) << c.text;
        EXPECT_EQ(p->origin_mask, c.mask) << c.text;
        EXPECT_EQ(p->origin_bits, c.bits) << c.text;
        EXPECT_EQ(p->destination, square_named(c.destination)) << c.text;
        EXPECT_EQ(p->promotion, c.promotion) << c.text;
    }
}

TEST(ParseMove, CastlingFormsAndFailures) {
    for (const char* text : {"O-O", "0-0", "o-o", "OO", "O-O+", "oo", "0-O", "O-O!?", "O--O"}) {
        auto p = parse(text);
        ASSERT_TRUE(p.has_value()) << text;
        EXPECT_EQ(p->castling, 1) << text;
    }
    for (const char* text : {"O-O-O", "0-0-0", "o-o-o", "OOO", "O-O-O#"}) {
        auto p = parse(text);
        ASSERT_TRUE(p.has_value()) << text;
        EXPECT_EQ(p->castling, 2) << text;
    }
    for (const char* text : {"O", "0", "o", "O-O-O-O", "OOOO", "O-", "Ox"})
        EXPECT_FALSE(parse(text).has_value()) << text;
}

TEST(ParseMove, FailuresWithoutADestination) {
    for (const char* text : {"", "e", "4", "4e", "e9", "i4", "E4", "e7e8b", "Nb", "N", "+", "e4 ", "e4!", "e4xx",
                             // the console's words: none of them may ever be taken for a move
                             "h", "help", "quit", "exit", "u"})
        EXPECT_FALSE(parse(text).has_value()) << '"' << text << '"';
}

TEST(ParseMove, TextLongerThan39CharactersIsCut) {
    // 37 characters and e4: the whole text takes part.
    std::string fits = std::string(37, 'z') + "e4";
    ASSERT_EQ(fits.size(), 39u);
    auto p = parse(fits);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->destination, square_named("e4"));
    // One more character in front: the 4 is byte 39 and is cut off.
    EXPECT_FALSE(parse("z" + fits).has_value());
    // The same text when the 40 bytes are copied with no terminator.
    ParseBuffer b;
    for (auto& c : b.text) c = 'q';
    set_parse_text(b, ("z" + fits + "zzzz").c_str());
    ParsedMove out{};
    EXPECT_EQ(parse_move(b, out), -1);
    EXPECT_EQ(b.text[39], 0);
    // Castling is read forward and stops at byte 39 too.
    std::string castle = std::string(38, 'O') + "-O";  // 38 O's take part: fails either way
    EXPECT_FALSE(parse(castle).has_value());
}

TEST(ParseMove, AnyByteIsSafe) {
    for (int byte = 1; byte < 256; ++byte) {
        std::string one(1, static_cast<char>(byte));
        parse(one);
        parse(one + "e4");
        parse("e4" + one);
        parse(one + one);
    }
    EXPECT_FALSE(parse("\xff").has_value());
    EXPECT_FALSE(parse("e4\xff").has_value());
    EXPECT_FALSE(parse("e\xff"
                       "4")
                     .has_value());
    auto p = parse(
        "\xff"
        "e4");  // the byte before the move is not examined
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->destination, square_named("e4"));
    EXPECT_FALSE(parse("\xff"
                       "O-O")
                     .has_value());
    auto castle = parse("O-O\xff");
    ASSERT_TRUE(castle.has_value());
    EXPECT_EQ(castle->castling, 1);
}

TEST(ParsePlacement, PiecesAndPawns) {
    struct Case {
        const char* text;
        int type;  // -1: failure
        const char* square;
    };
    const Case cases[] = {
        {"Ke1", king, "e1"},
        {"e2", pawn, "e2"},
        {"Qd8", queen, "d8"},
        {"Da1", queen, "a1"},
        {"Pa3", knight, "a3"},
        {"Lh8", bishop, "h8"},
        {"Tb2", rook, "b2"},
        {"kg7", king, "g7"},
        {"xKe1", -1, nullptr},
        {"Ke1*", -1, nullptr},
        {"", -1, nullptr},
        {"K", -1, nullptr},
        {"Ke", -1, nullptr},
        {"KKe1", -1, nullptr},
        {"be1", -1, nullptr},
        {"K-e1", -1, nullptr},
        {"\xff"
         "e1",
         -1, nullptr},
    };
    for (const auto& c : cases) {
        ParseBuffer b;
        set_parse_text(b, c.text);
        u8 type = 0;
        Square square = no_square;
        int result = parse_placement(b, type, square);
        if (c.type < 0) {
            EXPECT_EQ(result, -1) << c.text;
            continue;
        }
        ASSERT_EQ(result, 0) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(square, square_named(c.square)) << c.text;
    }
}

TEST(MatchMove, CountsAllFittingMovesAndKeepsTheIndexOnFailure) {
    Position s(knights_b1_f3);
    auto p = parse("Nd2");
    ASSERT_TRUE(p.has_value());
    int index = 77;
    EXPECT_FALSE(match_move(s.list->moves, s.list->count, *p, index));
    EXPECT_EQ(index, 77);
    EXPECT_FALSE(match_move(s.list->moves, 0, *p, index));
    auto q = parse("Nbd2");
    ASSERT_TRUE(match_move(s.list->moves, s.list->count, *q, index));
    EXPECT_EQ(s.list->moves[index].from, square_named("b1"));
}
