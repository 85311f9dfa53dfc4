// make_games [--pgn] COUNT FILE [SEED]: writes COUNT random legal games to
// FILE in the game file format, for the move-generation benchmark, or with
// --pgn as standard PGN, for checking that other programs read our export.
// The same seed always gives the same games.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "board/bitbord.h"
#include "files/game_file.h"
#include "files/random_game.h"

namespace {

constexpr u32 default_seed = 19700101;
// Games are cut off between these lengths, so the file mixes short and long games.
constexpr int shortest_cut = 60;
constexpr int cut_range = 400;

int fail(const char* message) {
    std::fprintf(stderr, "make_games: %s\n", message);
    return 2;
}

bool read_number(const char* text, unsigned long& out) {
    char* end = nullptr;
    out = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    const bool pgn = argc > 1 && std::strcmp(argv[1], "--pgn") == 0;
    if (pgn) {
        --argc;
        ++argv;
    }
    unsigned long count = 0, seed = default_seed;
    if (argc < 3 || argc > 4 || !read_number(argv[1], count) || (argc == 4 && !read_number(argv[3], seed)))
        return fail("usage: make_games [--pgn] COUNT FILE [SEED]");
    std::ofstream file(argv[2], std::ios::out | std::ios::trunc);
    if (!file) return fail("cannot open the file");
    c_random_moves random(static_cast<u32>(seed));
    c_notatie record;
    for (unsigned long game = 1; game <= count; ++game) {
        const int cut = shortest_cut + static_cast<int>(random.next() % cut_range);
        const int result = play_random_game(record, random, cut);
        if (pgn) {
            write_pgn_text(file, record, result, s_pgn_tags{});
            continue;
        }
        file << "[Game \"" << game << "\"]\n";
        write_game_text(file, record, result) << '\n';
    }
    file.close();
    if (file.fail()) return fail("cannot write the file");
    return 0;
}
