// strong_match: self-play of the strong player against itself with parts of
// its search switched off, or against the classic player, to measure what
// each part is worth. Openings are short random lines from the start, each
// played twice with the colours exchanged.
//   strong_match [--games N] [--movetime MS | --nodes N] [--seed S]
//                [--without PART]... [--classic] [--threads N] [--record FILE]
// Prints the first player's (the full strong player's) wins, draws, losses,
// score and Elo difference with a 95% margin. --threads gives the first
// player that many threads (the other keeps one).
//
// --record FILE appends the quiet positions of every game to FILE, one
// "FEN;RESULT" a line with the result from white's view: data to tune an
// evaluation from. Each game then has an opening of its own (two players
// alike would otherwise play the same game twice), a game both players'
// searches agree is won (beyond adjudicated_cp for adjudicated_plies plies
// in a row) is scored won at once, and a game cut off at the ply limit is
// left out of the file, its result unknown.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "files/random_game.h"
#include "files/tuning_positions.h"
#include "search/zwerk_engine.h"
#include "strong/strong_engine.h"

namespace {

constexpr int greatest_plies = 300;
constexpr int opening_plies = 6;
constexpr int no_limit_ms = 1000 * 1000;
// Adjudication of a won game while recording: both searches beyond this many
// centipawns the same way, for this many plies in a row.
constexpr int adjudicated_cp = 1000;
constexpr int adjudicated_plies = 6;

struct s_match {
    int pairs = 10;
    int movetime_ms = 0;
    u64 nodes = 0;
    u32 seed = 1;
    bool against_classic = false;
    int threads = 1;  // the first player's
    const char* record_path = nullptr;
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
        } else if (word == "--threads" && has_value) {
            m.threads = std::atoi(argv[++i]);
            if (m.threads < 1 || m.threads > strong_max_threads) return false;
        } else if (word == "--record" && has_value) {
            m.record_path = argv[++i];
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

// A game's end: 1 when white wins, 0 when black wins, 0.5 for a draw.
struct s_game {
    double white_score = 0.5;
    bool cut_off = false;  // stopped at the ply limit: the result is not known
    c_tuning_game kept;
};

constexpr int mate_cp = 100000;

// The score of the player's last search in centipawns from the mover's view;
// none after a single reply, which is played without a search.
std::optional<int> mover_cp(const c_engine& player) {
    const s_search_result* r = nullptr;
    if (const auto* strong = dynamic_cast<const c_strong_engine*>(&player)) r = &strong->last_search();
    if (const auto* classic = dynamic_cast<const c_zwerk_engine*>(&player)) r = &classic->last_search();
    if (!r || r->status == status_single_move || r->score.major == no_score_major) return std::nullopt;
    const s_score reply = r->score;  // seen from the side that replies
    if (reply.major == mate_major) return -mate_cp;
    if (reply.major == -mate_major) return mate_cp;
    return -(reply.major * 100 + reply.minor * 100 / minor_per_pawn);
}

void make_players(const s_match& m, const c_notatie& start, bool full_is_white, s_clock* clocks,
                  std::unique_ptr<c_engine>* players) {
    for (int side = 0; side < 2; ++side) {
        s_player_limits limits;
        limits.move_time_ms = m.movetime_ms > 0 ? m.movetime_ms : no_limit_ms;
        limits.nodes = m.nodes;
        const bool full = (side == white) == full_is_white;
        if (!full && m.against_classic) {
            players[side] = std::make_unique<c_zwerk_engine>(start, &clocks[side]);
            players[side]->limits = limits;
            continue;
        }
        auto strong = std::make_unique<c_strong_engine>(start, &clocks[side]);
        if (!full) strong->set_features(m.weaker);
        if (full && m.threads > 1) {
            s_strong_settings settings;
            settings.threads = m.threads;
            strong->configure(settings);
        }
        strong->limits = limits;
        players[side] = std::move(strong);
    }
}

// Counts the plies in a row in which the mover's search sees the same side
// winning by more than adjudicated_cp; returns that side's score once both
// searches have agreed long enough.
std::optional<double> adjudicated(std::optional<int> cp, Color mover, int& agreed) {
    const int white_cp = !cp ? 0 : mover == white ? *cp : -*cp;
    const int side = white_cp > adjudicated_cp ? 1 : white_cp < -adjudicated_cp ? -1 : 0;
    agreed = side == 0 ? 0 : (agreed * side > 0 ? agreed + side : side);
    if (agreed >= adjudicated_plies) return 1.0;
    if (agreed <= -adjudicated_plies) return 0.0;
    return std::nullopt;
}

s_game play_game(const s_match& m, const c_notatie& start, bool full_is_white) {
    s_clock clocks[2];
    std::unique_ptr<c_engine> players[2];
    make_players(m, start, full_is_white, clocks, players);
    c_strong_position pos;
    pos.set_game(start);
    static u64 keys[greatest_plies + 1];
    int kept = 0;
    keys[kept++] = pos.key;
    s_game game;
    bool mate_seen = false;
    int agreed = 0;  // signed: plies in a row with white (+) or black (-) clearly winning
    for (int ply = 0; ply < greatest_plies; ++ply) {
        Move replies[1];
        u8 count = 1;
        const Color mover = static_cast<Color>(pos.board.side);
        const e_status status = players[mover]->choose_move(replies, count);
        if (!playable(status) || count == 0) {
            game.white_score = status == status_checkmated ? (mover == white ? 0.0 : 1.0) : 0.5;
            return game;
        }
        const Move played = replies[0];
        const std::optional<int> cp = mover_cp(*players[mover]);
        mate_seen = mate_seen || (cp && std::abs(*cp) >= mate_cp);
        if (m.record_path) game.kept.position_played(pos.board, played, ply, mate_seen);
        for (auto& p : players) p->move_made(played);
        pos.make(played);
        keys[kept++] = pos.key;
        if (occurrences(keys, kept, pos.key) >= 3 || pos.reversible_count() >= 100 || insufficient(pos.board))
            return game;
        const std::optional<double> won = adjudicated(cp, mover, agreed);
        if (m.record_path && won) {
            game.white_score = *won;
            return game;
        }
    }
    game.cut_off = true;
    return game;
}

double elo(double score) {
    if (score <= 0) return -999;
    if (score >= 1) return 999;
    return -400 * std::log10(1 / score - 1);
}

// Appends a finished game's kept positions to the record; false when it cannot be written.
bool record_game(std::FILE* record, const s_game& game, long& positions, int& cut_off) {
    if (game.cut_off) {
        ++cut_off;
        return true;
    }
    positions += game.kept.count();
    const std::string lines = game.kept.lines(game.white_score);
    return std::fputs(lines.c_str(), record) >= 0 && std::fflush(record) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    s_match m;
    if (!read_arguments(argc, argv, m)) {
        std::fprintf(stderr,
                     "usage: strong_match [--games N] (--movetime MS | --nodes N) [--seed S] [--without PART]... "
                     "[--classic] [--threads N] [--record FILE]\nparts: %s\n",
                     feature_names());
        return 2;
    }
    std::FILE* record = nullptr;
    if (m.record_path && !(record = std::fopen(m.record_path, "a"))) {
        std::perror(m.record_path);
        return 1;
    }
    c_random_moves random(m.seed);
    int wins = 0, draws = 0, losses = 0, cut_off = 0;
    long positions = 0;
    double sum = 0, squares = 0;
    for (int pair = 0; pair < m.pairs; ++pair) {
        c_notatie start = opening(random);
        for (bool full_white : {true, false}) {
            if (record && !full_white) start = opening(random);
            const s_game game = play_game(m, start, full_white);
            if (record && !record_game(record, game, positions, cut_off)) {
                std::perror(m.record_path);
                return 1;
            }
            const double s = full_white ? game.white_score : 1 - game.white_score;
            wins += s == 1;
            draws += s == 0.5;
            losses += s == 0;
            sum += s;
            squares += s * s;
        }
        std::fprintf(stderr, "\r%d games", 2 * (pair + 1));
    }
    std::fprintf(stderr, "\n");
    if (record) {
        std::fclose(record);
        std::fprintf(stderr, "recorded %ld positions; %d games cut off at %d plies left out\n", positions, cut_off,
                     greatest_plies);
    }
    const int games = wins + draws + losses;
    const double mean = sum / games;
    const double deviation = std::sqrt(std::max(0.0, squares / games - mean * mean) / games);
    std::printf("full player: +%d =%d -%d of %d, score %.3f, Elo %+.0f (95%%: %+.0f .. %+.0f)\n", wins, draws, losses,
                games, mean, elo(mean), elo(mean - 1.96 * deviation), elo(mean + 1.96 * deviation));
    return 0;
}
