// Placeholder until the file formats land: every file fails to open.
#include "files/game_file.h"
#include "files/position_file.h"

int read_game_file(c_notatie&, int&, const char*, bool, s_game_file_counts* counts) {
    if (counts) *counts = {};
    return 1;
}
int write_game_file(const c_notatie&, int, const char*) { return 1; }
int read_position_file(c_basis_stelling&, const char*) { return 1; }
int write_position_file(const c_basis_stelling&, const char*) { return 1; }
