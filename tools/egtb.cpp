// egtb OUTPUT_DIR: generates the endgame table files KaK.ed KbK.ed KcK.ed
// KdK.ed KRK.ed KQK.ed by retrograde analysis and writes them to OUTPUT_DIR.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "board/bitbord.h"
#include "endgame/retrograde.h"
#include "endgame/table_layout.h"

namespace {

bool write_table(const std::string& directory, int table_class, const std::vector<i8>& bytes) {
    const std::string path = directory + "/" + endgame_table_name[table_class] + ".ed";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "egtb: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: egtb OUTPUT_DIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const full_table queen_table = solve_piece_endgame(queen);
    const full_table rook_table = solve_piece_endgame(rook);
    const full_table pawn_table = solve_pawn_endgame(queen_table, rook_table);

    const std::string directory = argv[1];
    bool ok = write_table(directory, class_queen, piece_file_bytes(queen_table)) &&
              write_table(directory, class_rook, piece_file_bytes(rook_table));
    for (int file = 0; ok && file < 4; ++file)
        ok = write_table(directory, class_pawn_a + file, pawn_file_bytes(pawn_table, file));
    if (!ok) return 1;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("egtb: six tables written to %s in %lld ms\n", directory.c_str(),
                static_cast<long long>(elapsed.count()));
    return 0;
}
