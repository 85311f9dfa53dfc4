// Scores of the strong player: centipawns from the side to move's view, with
// mate scores counted in plies from the root.
#pragma once

#include "search/score.h"
#include "strong/strong_position.h"

constexpr int mate_score = 32000;
constexpr int infinite_score = 32001;
// From here on a score is a mate (or a won table ending) found within the tree.
constexpr int mate_bound = mate_score - 2 * strong_max_ply - 256;
constexpr int draw_score = 0;

constexpr int mated_in(int ply) { return -mate_score + ply; }
constexpr int mate_in(int ply) { return mate_score - ply; }
constexpr bool is_mate_score(int s) { return s >= mate_bound || s <= -mate_bound; }

// A mate score as stored in the table: counted from the node, not the root.
constexpr int score_to_table(int s, int ply) { return s >= mate_bound ? s + ply : s <= -mate_bound ? s - ply : s; }
constexpr int score_from_table(int s, int ply) { return s >= mate_bound ? s - ply : s <= -mate_bound ? s + ply : s; }

// The score in the front ends' form: pawns and 1/128 pawn, or a mate distance.
constexpr s_score to_report_score(int s) {
    if (s >= mate_bound) return {mate_major, static_cast<i16>(-(mate_score - s))};
    if (s <= -mate_bound) return {static_cast<i16>(-mate_major), static_cast<i16>(mate_score + s)};
    int major = s / 100;
    if (major >= mate_major) major = mate_major - 1;
    if (major <= -mate_major) major = -mate_major + 1;
    const int minor = (s - major * 100) * minor_per_pawn / 100;
    return {static_cast<i16>(major), static_cast<i16>(minor)};
}

// The root's score seen from the side that replies, in the position after the
// move: negated, and a mate one ply nearer.
constexpr int reply_view(int s) {
    const int r = -s;
    return r >= mate_bound ? r + 1 : r <= -mate_bound ? r - 1 : r;
}
