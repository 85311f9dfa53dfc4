// The bench: fixed-depth searches of the bench positions on one thread by
// either search player, each from a fresh player and empty tables, so the
// node total is the same on every run and changes only when the player's
// search or evaluation does. OpenBench and the tests read it as the player's
// signature.
#pragma once

#include <functional>
#include <optional>

#include "control/player_choice.h"

// The depths the bench searches without one asked for: the classic player's
// 6 is the signature its tools have always shown; the strong player's stays
// well under 20 s here.
constexpr int default_classic_bench_depth = 6;
constexpr int default_strong_bench_depth = 13;
constexpr int greatest_classic_bench_depth = 15;
constexpr int greatest_strong_bench_depth = 60;

int default_bench_depth(e_search_kind kind);
int greatest_bench_depth(e_search_kind kind);

// One position searched: its number from 1, its name, the move chosen and
// what the search counted (the classic player's generated moves, the strong
// player's nodes).
struct s_bench_position_report {
    int number = 0;
    int count = 0;  // positions in the bench
    const char* name = "";
    Move move;
    u64 nodes = 0;
};

struct s_bench_total {
    u64 nodes = 0;
    i64 elapsed_ms = 0;  // on the steady clock
    int positions = 0;
};

// Every position in turn, each reported as it ends; nothing when a position
// of the list cannot be searched. The endgame tables are set aside while it
// runs, so that the count does not depend on the folder the program starts in.
std::optional<s_bench_total> run_bench(e_search_kind kind, int depth,
                                       const std::function<void(const s_bench_position_report&)>& each);

// Nodes per second, 0 without time to tell it from.
u64 bench_speed(const s_bench_total& total);
