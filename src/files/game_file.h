// Game files: plain text game scores, read and written.
#pragma once

#include <ostream>

#include "game/game_record.h"

// What the benchmark counts while the reader replays a file.
struct s_game_file_counts {
    u32 games = 0;            // result words read
    u32 moves_played = 0;     // moves found legal and played
    u32 moves_generated = 0;  // legal moves of every position a move was looked up in
    u32 max_moves = 0;        // the most legal moves seen in one such position
};

// Replays every game of the file from the start position, each move checked
// against the legal moves. On 0 the target holds the last complete game (left
// as it was when there was none) and result_code its result (3 when none);
// on any other status neither is touched.
// 0 read to the end, 1 cannot open or allocate, 2 token too long,
// 3 not a move, 5 no single legal move.
// Messages (and, when verbose, the echo) go to the messages stream.
int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose,
                   s_game_file_counts* counts, std::ostream& messages);

// 0 written, 1 cannot open or write.
int write_game_file(const c_notatie& record, int result_code, const char* file_name, std::ostream& messages);
// The game as the file holds it: numbered move pairs, then the result word.
std::ostream& write_game_text(std::ostream& os, const c_notatie& record, int result_code);
