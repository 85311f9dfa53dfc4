// The built program plays a whole game against itself over the xboard
// protocol: "go" makes it move for the side to move, and a clock of one
// second keeps every move short. Every move it sends must be legal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/keuze_lijst.h"

namespace {

namespace fs = std::filesystem;

constexpr int moves_asked = 120;

// A fresh empty folder: no book and no endgame tables, so the search alone answers.
class c_scratch_folder {
   public:
    c_scratch_folder() : path(fs::temp_directory_path() / ("pawnstorm_game_" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directory(path);
    }
    ~c_scratch_folder() { fs::remove_all(path); }
    const fs::path path;
};

bool play_coordinate_move(c_stelling& position, const std::string& text) {
    if (text.size() < 4) return false;
    const Square from = static_cast<Square>(make_square(text[0] - 'a', text[1] - '1'));
    const Square to = static_cast<Square>(make_square(text[2] - 'a', text[3] - '1'));
    const std::string promotion_letters = "NBRQ";
    c_keuze_lijst legal(&position);
    legal.fill();
    for (const Move& m : legal) {
        if (m.from != from || m.to != to) continue;
        if (m.is_promotion() && (text.size() < 5 || promotion_letters[m.promotion_index()] != text[4])) continue;
        position.make_move(m);
        return true;
    }
    return false;
}

bool is_result_line(const std::string& line) {
    for (const char* result : {"1-0", "0-1", "1/2-1/2"})
        if (line == result || line.rfind(std::string(result) + " {", 0) == 0) return true;
    return false;
}

TEST(SearchGame, ComputerPlaysAGameOfLegalMovesOverXboard) {
    const fs::path program = fs::path(BUILD_DIR) / "pawnstorm";
    if (!fs::exists(program)) GTEST_SKIP() << "the program is not built";
    c_scratch_folder folder;
    {
        std::ofstream input(folder.path / "game.in");
        input << "xboard\nnew\n";
        // The input ends after the last "go": a "quit" behind it would end that search without its move.
        for (int k = 0; k < moves_asked; ++k) input << "time 100\ngo\n";
    }
    const std::string command =
        "cd '" + folder.path.string() + "' && '" + program.string() + "' -x < game.in > game.out 2> game.err";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream output(folder.path / "game.out");
    c_stelling position(static_cast<const c_basis_stelling&>(begin_stelling));
    int moves = 0;
    std::string result, line;
    while (std::getline(output, line)) {
        if (line.rfind("move ", 0) == 0) {
            ASSERT_TRUE(result.empty()) << "a move after the end of the game: " << line;
            ASSERT_TRUE(play_coordinate_move(position, line.substr(5))) << "illegal move " << moves << ": " << line;
            ++moves;
        } else if (is_result_line(line)) {
            // Each later "go" claims the same result again.
            if (!result.empty()) {
                ASSERT_EQ(line, result);
            }
            result = line;
        } else {
            FAIL() << "unexpected line: " << line;
        }
    }
    c_keuze_lijst legal(&position);
    legal.fill();
    if (result.empty()) {
        EXPECT_EQ(moves, moves_asked);
        EXPECT_GT(legal.count, 0);
    } else if (result.find('{') != std::string::npos) {
        // Repetition, fifty moves or bare material: moves are still legal.
        EXPECT_EQ(result.rfind("1/2-1/2 {", 0), 0u) << result;
        EXPECT_GT(legal.count, 0);
    } else {
        EXPECT_EQ(legal.count, 0);
        EXPECT_EQ(result == "1/2-1/2", !position.side_in_check());
    }
}

}  // namespace
