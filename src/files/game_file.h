// Game files: plain text game scores, read and written.
#pragma once

#include "driver/notatie.h"

struct s_game_file_counts {
    u32 games = 0;
    u32 moves_played = 0;
    u32 moves_generated = 0;
    u32 max_moves = 0;
};

// 0 read to the end, 1 cannot open, 2 token too long, 3 not a move, 5 no single legal move.
int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose,
                   s_game_file_counts* counts);
// 0 written, 1 cannot open.
int write_game_file(const c_notatie& record, int result_code, const char* file_name);
