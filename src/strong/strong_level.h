// Playing levels: a target strength in Elo turned into a smaller search
// (fewer nodes, less depth) and a choice among the best root lines within a
// margin that widens as the level falls. The weak player so overlooks deep
// tactics and prefers slightly worse moves, but never throws away material
// its short search sees.
#pragma once

#include "board/types.h"

constexpr int least_level_elo = 1000;
constexpr int greatest_level_elo = 2400;
constexpr int level_choice_lines = 6;  // root lines searched with exact scores at every level
// A level's iteration that runs past this many times its nodes is cut; the
// last complete one is played.
constexpr u64 level_node_overrun = 8;

struct s_level_setting {
    bool limited = false;  // false: full strength
    int elo = greatest_level_elo;
    u64 seed = 0;  // the same seed gives the same choices; 0: a seed drawn when the player is made

    bool operator==(const s_level_setting&) const = default;
};

// What a level allows the search.
struct s_level_limits {
    int depth = 1;
    u64 nodes = 0;   // no new iteration starts past this count
    int margin = 0;  // centipawns a chosen line may lose to the best
};

int bounded_level_elo(long long elo);
s_level_limits level_limits(int elo);

struct s_level_line {
    Move move;
    int score = 0;  // centipawns, the side to move's view
};

// The index of the line played: one of lines[0..count) (best first) whose
// score is within margin of the best, drawn with the seed and the position's
// key so that a replay draws the same; nearer the best is likelier.
int choose_level_line(const s_level_line* lines, int count, int margin, u64 seed, u64 position_key);
