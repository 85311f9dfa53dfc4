// strong_match: self-play of the strong player against itself with parts of
// its search switched off, or against the classic player, to measure what
// each part is worth. Openings are short random lines from the start, each
// played twice with the colours exchanged.
//   strong_match [--games N] [--movetime MS | --nodes N] [--seed S]
//                [--without PART]... [--classic]
// Prints the first player's (the full strong player's) wins, draws, losses,
// score and Elo difference with a 95% margin.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/random_game.h"
#include "search/zwerk_engine.h"
#include "strong/strong_engine.h"

namespace {

constexpr int greatest_plies = 300;
constexpr int opening_plies = 6;
constexpr int no_limit_ms = 1000 * 1000;

struct s_match {
    int pairs = 10;
    int movetime_ms = 0;
    u64 nodes = 0;
    u32 seed = 1;
    bool against_classic = false;
    s_search_features weaker;
};

bool read_arguments(int argc, char** argv, s_match& m) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool has_value = i + 1 < argc;
        if (word == "--games" && has_value) {
            m.pairs = (std::atoi(argv[++i]) + 1) / 2;
        } else if (word == "--movetime" && has_value) {
            m.movetime_ms = std::atoi(argv[++i]);
        } else if (word == "--nodes" && has_value) {
            m.nodes = std::strtoull(argv[++i], nullptr, 10);
        } else if (word == "--seed" && has_value) {
            m.seed = static_cast<u32>(std::atoi(argv[++i]));
        } else if (word == "--without" && has_value) {
            if (!switch_off_feature(m.weaker, argv[++i])) return false;
        } else if (word == "--classic") {
            m.against_classic = true;
        } else {
            return false;
        }
    }
    return m.pairs > 0 && (m.movetime_ms > 0 || m.nodes > 0);
}

// An opening: a few random legal moves from the start that leave a game.
c_notatie opening(c_random_moves& random) {
    while (true) {
        c_notatie game;
        if (play_random_game(game, random, opening_plies) == 3 && game.count == opening_plies) return game;
    }
}

bool insufficient(const c_stelling& pos) {
    const int men = pos.occupied.popcount();
    if (men == 2) return true;
    const c_bitbord minors =
        pos.pieces(white, knight) | pos.pieces(white, bishop) | pos.pieces(black, knight) | pos.pieces(black, bishop);
    return men == 3 && minors.any();
}

int occurrences(const u64* keys, int count, u64 key) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += keys[i] == key;
    return n;
}

// 1 when white wins, 0 when black wins, 0.5 for a draw.
double play_game(const s_match& m, const c_notatie& start, bool full_is_white) {
    s_clock clocks[2];
    for (s_clock& c : clocks) {
        c.move_time_ms = m.movetime_ms > 0 ? m.movetime_ms : no_limit_ms;
        c.node_limit = m.nodes;
    }
    std::unique_ptr<c_engine> players[2];
    for (int side = 0; side < 2; ++side) {
        const bool full = (side == white) == full_is_white;
        if (!full && m.against_classic) {
            players[side] = std::make_unique<c_zwerk_engine>(start, &clocks[side]);
            continue;
        }
        auto strong = std::make_unique<c_strong_engine>(start, silent_output, &clocks[side]);
        if (!full) strong->set_features(m.weaker);
        players[side] = std::move(strong);
    }
    c_strong_position pos;
    pos.set_game(start);
    static u64 keys[greatest_plies + 1];
    int kept = 0;
    keys[kept++] = pos.key;
    for (int ply = 0; ply < greatest_plies; ++ply) {
        Move replies[1];
        u8 count = 1;
        const e_status status = players[pos.board.side]->choose_move(replies, count);
        if (!playable(status) || count == 0)
            return status == status_checkmated ? (pos.board.side == white ? 0.0 : 1.0) : 0.5;
        const Move m2 = replies[0];
        for (auto& p : players) p->move_made(m2);
        pos.make(m2);
        keys[kept++] = pos.key;
        if (occurrences(keys, kept, pos.key) >= 3 || pos.reversible_count() >= 100 || insufficient(pos.board))
            return 0.5;
    }
    return 0.5;
}

double elo(double score) {
    if (score <= 0) return -999;
    if (score >= 1) return 999;
    return -400 * std::log10(1 / score - 1);
}

}  // namespace

int main(int argc, char** argv) {
    s_match m;
    if (!read_arguments(argc, argv, m)) {
        std::fprintf(stderr,
                     "usage: strong_match [--games N] (--movetime MS | --nodes N) [--seed S] [--without PART]... "
                     "[--classic]\nparts: %s\n",
                     feature_names());
        return 2;
    }
    c_random_moves random(m.seed);
    int wins = 0, draws = 0, losses = 0;
    double sum = 0, squares = 0;
    for (int pair = 0; pair < m.pairs; ++pair) {
        const c_notatie start = opening(random);
        for (bool full_white : {true, false}) {
            const double white_score = play_game(m, start, full_white);
            const double s = full_white ? white_score : 1 - white_score;
            wins += s == 1;
            draws += s == 0.5;
            losses += s == 0;
            sum += s;
            squares += s * s;
        }
        std::fprintf(stderr, "\r%d games", 2 * (pair + 1));
    }
    std::fprintf(stderr, "\n");
    const int games = wins + draws + losses;
    const double mean = sum / games;
    const double deviation = std::sqrt(std::max(0.0, squares / games - mean * mean) / games);
    std::printf("full player: +%d =%d -%d of %d, score %.3f, Elo %+.0f (95%%: %+.0f .. %+.0f)\n", wins, draws, losses,
                games, mean, elo(mean), elo(mean - 1.96 * deviation), elo(mean + 1.96 * deviation));
    return 0;
}
