#include "eval/pawn_terms.h"

namespace {

constexpr u64 file_h_bits = file_bits(last_file);
constexpr u64 files_ab_bits = file_bits(0) | file_bits(1);
constexpr u64 files_gh_bits = file_bits(last_file - 1) | file_bits(last_file);
// Men on the last two ranks seen from their side meet no pawn ahead.
constexpr u64 threat_ranks[2] = {~(rank_bits(6) | rank_bits(7)), ~(rank_bits(0) | rank_bits(1))};

// Shifted a step towards the colour's front (north for white).
constexpr u64 ahead(Color k, u64 b, int steps = 1) { return k == white ? b << (8 * steps) : b >> (8 * steps); }
constexpr u64 westward(u64 b) { return (b >> 1) & ~file_h_bits; }
constexpr u64 eastward(u64 b) { return (b << 1) & ~file_a_bits; }

// Every square behind a member on its file, from the colour's view, the members included.
constexpr u64 fill_back(Color k, u64 b) {
    if (k == white) {
        b |= b >> 8;
        b |= b >> 16;
        return b | b >> 32;
    }
    b |= b << 8;
    b |= b << 16;
    return b | b << 32;
}

// Squares where a man of colour k meets an enemy pawn: on the square diagonally
// ahead, or one further with the square between empty, not on a side where an
// own pawn stands two files away on the man's rank.
u64 threatened_squares(const c_stelling& pos, Color k) {
    const u64 enemy = pos.by_piece[k ^ 1][pawn].bits, own = pos.by_piece[k][pawn].bits;
    const u64 vacant = ~pos.occupied.bits;
    auto behind = [k](u64 b) { return k == white ? b >> 8 : b << 8; };
    // The squares from which an enemy pawn, now or after its step, is diagonally ahead.
    const u64 pawn_or_step = behind(enemy) | behind(behind(enemy) & vacant);
    const u64 from_west = eastward(pawn_or_step) & ~((own << 2) & ~files_ab_bits);
    const u64 from_east = westward(pawn_or_step) & ~((own >> 2) & ~files_gh_bits);
    return (from_west | from_east) & threat_ranks[k];
}

// How freely a passed pawn can step on: blocked, contested or covered.
int passer_factor_of(const c_stelling& pos, Color k, int sq) {
    const int t = sq + forward_step(k);
    int factor = passer_factor;
    if (pos.by_color[k ^ 1].has(t))
        factor -= 2;
    else if (is_attacked(pos, k ^ 1, t))
        factor -= 1;
    if (is_attacked(pos, k, t)) factor += 1;
    return factor;
}

}  // namespace

s_pawn_sets pawn_sets_of(const c_stelling& pos) {
    s_pawn_sets s;
    for (Color k = white; k <= black; ++k) {
        const u64 own = pos.by_piece[k][pawn].bits;
        const u64 forward = ahead(k, own);
        s.attacks[k] = c_bitbord(westward(forward) | eastward(forward));
    }
    for (Color k = white; k <= black; ++k) {
        const u64 own = pos.by_piece[k][pawn].bits;
        s.threatened[k] = c_bitbord(threatened_squares(pos, k));
        s.supported[k] = c_bitbord(westward(own) | eastward(own) | s.attacks[k].bits | ahead(k, s.attacks[k].bits));
        // Squares behind an enemy pawn, seen from k, are the squares it stands ahead of.
        const u64 enemy = pos.by_piece[k ^ 1][pawn].bits;
        const u64 closed = fill_back(k, k == white ? enemy >> 8 : enemy << 8);
        s.front_closed[k] = c_bitbord(closed);
        s.beside_closed[k] = c_bitbord(westward(closed) | eastward(closed));
    }
    return s;
}

i16 evaluate_pawn(const c_stelling& pos, const s_pawn_sets& sets, Color k, int sq) {
    const int rel = k == white ? sq : sq ^ mirror_ranks;
    int s = pawn_table_weight * pawn_table[rel];
    const bool supported = sets.supported[k].has(sq);
    const bool front_open = !sets.front_closed[k].has(sq);
    if (!supported) s -= front_open ? lone_pawn_open_penalty : lone_pawn_blocked_penalty;
    if (!front_open || sets.beside_closed[k].has(sq)) return static_cast<i16>(s);
    const int rank = relative_rank(k, sq);
    int v = passed_pawn_bonus[rank];
    if (supported && rank >= supported_passer_rank) v += supported_passer_bonus;
    s += v * passer_factor_of(pos, k, sq);
    return static_cast<i16>(s);
}
