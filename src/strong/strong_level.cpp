#include "strong/strong_level.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

#include "strong/strong_score.h"

namespace {

// The anchors the levels interpolate between, weakest first: one for each
// level of the ladder of matches that measured them (bench/levels/levels_ladder.py,
// bench/levels/LEVELS.md). Every anchor's settings were played under xboard and
// measured within 100 Elo of its name on the ladder's one scale; the depth
// counts most, a step of it worth more than a doubling of the nodes.
struct s_level_anchor {
    int elo;
    int depth;
    double nodes;
    int margin;
};

constexpr s_level_anchor anchors[] = {
    // Below four plies the search's pruning may leave a piece to be taken.
    {least_level_elo, 4, 2772, 148},
    {1200, 5, 5300, 125},
    {1400, 5, 10550, 82},
    {1600, 5, 21000, 54},
    {1800, 6, 50357, 33},
    {2000, 7, 56000, 28},
    {2100, 7, 78000, 22},
    {2250, 8, 139642, 17},
    // Ten plies on 450000 nodes measured 2306.
    {greatest_level_elo, 11, 900000, 6},
};

// A 64-bit mix (splitmix's finaliser): nearby inputs give unrelated outputs.
u64 mix(u64 x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

int bounded_level_elo(long long elo) {
    return static_cast<int>(std::clamp<long long>(elo, least_level_elo, greatest_level_elo));
}

s_level_limits level_limits(int elo) {
    elo = bounded_level_elo(elo);
    std::size_t i = 1;
    while (i + 1 < std::size(anchors) && anchors[i].elo < elo) ++i;
    const s_level_anchor& lo = anchors[i - 1];
    const s_level_anchor& hi = anchors[i];
    const double t = static_cast<double>(elo - lo.elo) / (hi.elo - lo.elo);
    s_level_limits l;
    l.depth = static_cast<int>(std::lround(lo.depth + t * (hi.depth - lo.depth)));
    // Nodes grow geometrically: each step of strength costs a factor.
    l.nodes = static_cast<u64>(std::llround(lo.nodes * std::pow(hi.nodes / lo.nodes, t)));
    l.margin = static_cast<int>(std::lround(lo.margin + t * (hi.margin - lo.margin)));
    return l;
}

int choose_level_line(const s_level_line* lines, int count, int margin, u64 seed, u64 position_key) {
    assert(count >= 1);
    int best = lines[0].score;
    for (int i = 1; i < count; ++i) best = std::max(best, lines[i].score);
    // A found mate is never given away, and a line into mate is never chosen.
    if (is_mate_score(best)) {
        for (int i = 0; i < count; ++i)
            if (lines[i].score == best) return i;
    }
    u64 weights[level_choice_lines + 4] = {};
    const int considered = std::min<int>(count, static_cast<int>(std::size(weights)));
    u64 total = 0;
    for (int i = 0; i < considered; ++i) {
        const int loss = best - lines[i].score;
        if (loss > margin || is_mate_score(lines[i].score)) continue;
        const u64 room = static_cast<u64>(margin - loss) + 1;
        weights[i] = room * room;
        total += weights[i];
    }
    assert(total > 0);
    u64 draw = mix(mix(seed) ^ position_key) % total;
    for (int i = 0; i < considered; ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return 0;
}
