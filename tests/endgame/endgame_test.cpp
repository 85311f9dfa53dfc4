#include "endgame/endgame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/output_capture.h"
#include "support/positions.h"
#include "support/scratch_folder.h"
#include "support/test_front_end.h"
#include "table_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const announced_files = "< KaK.ed\n< KbK.ed\n< KcK.ed\n< KdK.ed\n< KRK.ed\n< KQK.ed\n";

// What the probe must answer for a stored byte at offset of a class.
i8 stored_answer(int table_class, u32 offset, int side_index) {
    const i8 v = endgame_table[table_class][offset];
    return v == table_draw ? table_draw_value[side_index] : v;
}

// A folder holding copies of the generated files, removed afterwards.
class table_folder : public c_scratch_folder {
public:
    table_folder() {
        for (const char* name : {"KaK.ed", "KbK.ed", "KcK.ed", "KdK.ed", "KRK.ed", "KQK.ed"})
            fs::copy_file(fs::path(BUILD_DIR) / name, file(name));
    }
};

// Loads the tables of a folder; what the loading printed goes to printed.
bool load_tables_from(const fs::path& folder, std::string& printed) {
    const c_captured_output captured;
    const bool ok = load_endgame_tables_from(folder.string(), test_output.console_or_silent());
    printed = captured.str();
    return ok;
}

TEST(EndgameSymmetry, KingSymmetryBringsEveryStrongKingIntoTheTriangle) {
    build_symmetries();
    for (int sq = 0; sq < 64; ++sq) {
        const int image = symmetry[king_symmetry[sq]][sq];
        ASSERT_LT(image, 32) << sq;
        EXPECT_NE(triangle_index[image], outside_triangle) << sq;
    }
    // The table's choices named in the layout.
    EXPECT_EQ(king_symmetry[square_named("h1")], symmetry_files);
    EXPECT_EQ(symmetry[symmetry_files][square_named("h1")], square_named("a1"));
    EXPECT_EQ(king_symmetry[square_named("d5")], symmetry_ranks);
    EXPECT_EQ(symmetry[symmetry_ranks][square_named("d5")], square_named("d4"));
    EXPECT_EQ(king_symmetry[square_named("e5")], symmetry_a8_h1);
    EXPECT_EQ(symmetry[symmetry_a8_h1][square_named("e5")], square_named("d4"));
}

TEST(EndgameSymmetry, EachSymmetryIsAPermutationOfTheBoard) {
    build_symmetries();
    for (int s = 0; s < symmetry_count; ++s) {
        u64 seen = 0;
        for (int sq = 0; sq < 64; ++sq) seen |= u64{1} << symmetry[s][sq];
        EXPECT_EQ(seen, ~u64{0}) << s;
    }
    EXPECT_EQ(symmetry[symmetry_a1_h8][square_named("b1")], square_named("a2"));
    EXPECT_EQ(symmetry[symmetry_half_turn][square_named("b1")], square_named("g8"));
    EXPECT_EQ(symmetry[symmetry_quarter][square_named("b1")], square_named("h2"));
    EXPECT_EQ(symmetry[symmetry_quarter_back][square_named("b1")], square_named("a7"));
}

TEST(EndgameClassify, ClassesByManAndFile) {
    struct class_case {
        const char* fen;
        bool ok;
        int table_class;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true, class_bare},
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", true, class_pawn_a},
        {"4k3/8/8/8/8/8/6P1/4K3 w - - 0 1", true, class_pawn_b},
        {"4k3/5p2/8/8/8/8/8/4K3 w - - 0 1", true, class_pawn_c},
        {"4k3/8/8/4p3/8/8/8/4K3 w - - 0 1", true, class_pawn_d},
        {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", true, class_knight},
        {"4k3/8/8/8/8/8/8/2b1K3 w - - 0 1", true, class_bishop},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", true, class_rook},
        {"4k3/8/8/8/8/8/8/3qK3 w - - 0 1", true, class_queen},
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, 0},
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", false, 0},
    };
    for (const auto& c : cases) {
        s_endgame_men men;
        EXPECT_EQ(classify_endgame(position_from_fen(c.fen), men), c.ok) << c.fen;
        if (c.ok) {
            EXPECT_EQ(men.table_class, c.table_class) << c.fen;
        }
    }
    s_endgame_men men;
    ASSERT_TRUE(classify_endgame(position_from_fen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1"), men));
    EXPECT_EQ(men.white_king, square_named("e1"));
    EXPECT_EQ(men.black_king, square_named("e8"));
    EXPECT_EQ(men.man, square_named("a1"));
    // Without exactly one king of each colour there is nothing to look up.
    c_basis_stelling state;
    state.board[square_named("e1")] = make_piece(white, king);
    EXPECT_FALSE(classify_endgame(state, men));
}

TEST(EndgameClassify, FlipColoursMirrorsAndExchangesTheKings) {
    build_symmetries();
    Square strong = square_named("c6"), weak = square_named("g2"), man = square_named("e5");
    int side = 0;
    flip_colours(strong, weak, man, side);
    EXPECT_EQ(strong, square_named("g7"));
    EXPECT_EQ(weak, square_named("c3"));
    EXPECT_EQ(man, square_named("e4"));
    EXPECT_EQ(side, 1);
}

using EndgameProbe = loaded_tables;

TEST_F(EndgameProbe, LooksUpTheLayoutOffsets) {
    struct offset_case {
        const char* fen;
        int table_class;
        int offset;
        int side_index;
    } cases[] = {
        // Pawn e4 read as d4 in KdK: king f2 -> c2, king a8 -> h8; rank 4 is block 2.
        {"k7/8/8/8/4P3/8/5K2/8 w - - 0 1", class_pawn_d, 2 * (63 + 64 * (10 + 64 * 2)), 0},
        // Black pawn e5: rank mirror to e4, file mirror to d4; kings exchanged, side inverted.
        {"8/8/2k5/4p3/8/8/6K1/8 w - - 0 1", class_pawn_d,
         1 + 2 * (square_named("b7") + 64 * (square_named("f3") + 64 * 2)), 1},
        // Rook with the strong king on h1, d5 and e5.
        {"8/8/2k5/7R/8/8/8/7K w - - 0 1", class_rook, 2 * (square_named("f6") + 64 * square_named("a5")), 0},
        {"7k/8/8/3K4/8/8/8/R7 b - - 0 1", class_rook, 1 + 2 * (square_named("h1") + 64 * (square_named("a8") + 64 * 9)),
         1},
        {"k7/8/8/4K3/8/8/1R6/8 w - - 0 1", class_rook, 2 * (square_named("a8") + 64 * (square_named("g7") + 64 * 9)),
         0},
        // A black queen: colours flipped before the king symmetry.
        {"8/8/8/8/8/8/1q6/K1k5 w - - 0 1", class_queen,
         1 + 2 * (square_named("a1") + 64 * (square_named("b2") + 64 * 2)), 1},
    };
    EXPECT_EQ(cases[0].offset, 17790);
    EXPECT_EQ(cases[1].offset, 19171);
    for (const auto& c : cases)
        EXPECT_EQ(probe_endgame(position_from_fen(c.fen)),
                  stored_answer(c.table_class, static_cast<u32>(c.offset), c.side_index))
            << c.fen;
}

TEST_F(EndgameProbe, KnownResults) {
    struct result_case {
        const char* fen;
        i8 answer;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 1},                                              // bare kings
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 1", -1},   {"4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", -1},  // lone knight
        {"4k3/8/8/8/8/8/8/2b1K3 w - - 0 1", 1},                                            // lone bishop
        {"k7/8/1K6/8/8/8/8/7R b - - 0 1", -126},                                           // mated after Kb8 Rh8
        {"k6R/8/1K6/8/8/8/8/8 b - - 0 1", -127},                                           // checkmated
        {"k7/8/1K6/8/8/8/8/7R w - - 0 1", 127},                                            // Rh8 mates
        {"8/8/8/8/8/8/1R6/k6K b - - 0 1", -63},  // the rook falls: a table draw
        {"8/8/8/8/8/8/1r6/K6k w - - 0 1", -63},  // the same with colours flipped
        {"k7/P7/1K6/8/8/8/8/8 b - - 0 1", -63},  // stalemate
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", 0},  // two rooks: no table
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", 0},  // rook and pawn
        {"P3k3/8/8/8/8/8/8/4K3 b - - 0 1", 0},   // a pawn on the last rank has no entry
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(probe_endgame(position_from_fen(c.fen)), c.answer) << c.fen;
}

// The colour mirror and the board symmetries that keep a pawn a pawn.
TEST_F(EndgameProbe, SymmetricPositionsGiveTheSameAnswer) {
    const char* fens[] = {
        "8/8/8/3k4/8/2K5/5Q2/8 b - - 0 1", "8/8/8/3k4/8/2K5/5R2/8 w - - 0 1", "8/1k6/8/8/1P6/3K4/8/8 w - - 0 1",
        "8/8/8/8/4k3/8/3P4/4K3 b - - 0 1", "R7/8/8/8/8/5k2/8/6K1 b - - 0 1",
    };
    for (const char* fen : fens) {
        c_stelling pos = position_from_fen(fen);
        const i8 answer = probe_endgame(pos);
        EXPECT_NE(answer, 0) << fen;
        EXPECT_EQ(probe_endgame(colour_mirror(pos)), answer) << fen;
        const bool pawn_on_board = pos.by_piece[white][pawn].any();
        for (int s = 0; s < symmetry_count; ++s) {
            if (pawn_on_board && s != symmetry_identity && s != symmetry_files) continue;
            c_basis_stelling image;
            for (int sq = 0; sq < 64; ++sq) image.board[symmetry[s][sq]] = pos.board[sq];
            image.side = pos.side;
            EXPECT_EQ(probe_endgame(c_stelling(image)), answer) << fen << " symmetry " << s;
        }
    }
}

TEST(EndgameLoad, AnnouncesEveryFileInOrder) {
    std::string printed;
    EXPECT_TRUE(load_tables_from(BUILD_DIR, printed));
    EXPECT_EQ(printed, announced_files);
    EXPECT_TRUE(endgame_tables_ok);
    free_endgame_tables();
    EXPECT_FALSE(endgame_tables_ok);
    for (auto* table : endgame_table) EXPECT_EQ(table, nullptr);
}

TEST(EndgameLoad, ReadsTheWorkingDirectoryQuietlyInXboardMode) {
    const fs::path before = fs::current_path();
    fs::current_path(BUILD_DIR);
    const c_front_end_guard guard;
    test_output.stream = nullptr;
    bool ok = false;
    std::string printed;
    {
        const c_captured_output captured;
        ok = load_endgame_tables(test_output.console_or_silent());
        printed = captured.str();
    }
    fs::current_path(before);
    EXPECT_TRUE(ok);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(probe_endgame(position_from_fen("k6R/8/1K6/8/8/8/8/8 b - - 0 1")), -127);
    free_endgame_tables();
}

TEST(EndgameLoad, OneMissingOrShortFileSwitchesEveryProbeOff) {
    const char* probes[] = {"k6R/8/1K6/8/8/8/8/8 b - - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
                            "4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", "8/1k6/8/8/1P6/3K4/8/8 w - - 0 1"};
    table_folder folder;
    fs::remove(folder.file("KQK.ed"));
    std::string printed;
    EXPECT_FALSE(load_tables_from(folder.path(), printed));
    EXPECT_EQ(printed, "< KaK.ed\n< KbK.ed\n< KcK.ed\n< KdK.ed\n< KRK.ed\n");
    EXPECT_FALSE(endgame_tables_ok);
    for (const char* fen : probes) EXPECT_EQ(probe_endgame(position_from_fen(fen)), 0) << fen;

    fs::copy_file(fs::path(BUILD_DIR) / "KQK.ed", folder.file("KQK.ed"));
    fs::resize_file(folder.file("KQK.ed"), piece_table_bytes - 1);
    EXPECT_FALSE(load_tables_from(folder.path(), printed));
    for (const char* fen : probes) EXPECT_EQ(probe_endgame(position_from_fen(fen)), 0) << fen;
    free_endgame_tables();
}

TEST(EndgameLoad, ALongerFileIsReadUpToItsTableSize) {
    table_folder folder;
    {
        std::ofstream extra(folder.file("KRK.ed"), std::ios::binary | std::ios::app);
        extra << "trailing bytes";
    }
    std::string printed;
    EXPECT_TRUE(load_tables_from(folder.path(), printed));
    EXPECT_EQ(probe_endgame(position_from_fen("k6R/8/1K6/8/8/8/8/8 b - - 0 1")), -127);
    free_endgame_tables();
}

}  // namespace
