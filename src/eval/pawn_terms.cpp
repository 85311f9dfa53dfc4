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

// The squares whose pawn_table value is at least v, from white's side and from black's.
constexpr u64 table_value_squares(int v, Color k) {
    u64 set = 0;
    for (int sq = 0; sq < 64; ++sq)
        if (pawn_table[sq] >= v) set |= u64{1} << (k == white ? sq : sq ^ mirror_ranks);
    return set;
}
constexpr int largest_table_value = 3;
constexpr u64 table_squares[2][largest_table_value] = {
    {table_value_squares(1, white), table_value_squares(2, white), table_value_squares(3, white)},
    {table_value_squares(1, black), table_value_squares(2, black), table_value_squares(3, black)},
};
static_assert(table_value_squares(largest_table_value + 1, white) == 0);

constexpr u64 edge_files_bits = file_bits(0) | file_bits(last_file);
// pawn_terms_sum counts no table value on the edge files, and halves the penalties there exactly.
static_assert((table_value_squares(1, white) & edge_files_bits) == 0);
static_assert(lone_pawn_open_penalty % 2 == 0 && lone_pawn_blocked_penalty % 2 == 0);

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

int pawn_terms_sum(const c_stelling& pos, const s_pawn_sets& sets, Color k) {
    const u64 pawns = pos.by_piece[k][pawn].bits;
    const u64 open = pawns & ~sets.front_closed[k].bits;
    const u64 passers = open & ~sets.beside_closed[k].bits;
    const u64 others = pawns & ~passers;
    const u64 lone = others & ~sets.supported[k].bits;
    const u64 lone_open = lone & open, lone_blocked = lone & ~open;
    int sum = 0;
    for (const u64 squares : table_squares[k]) sum += pawn_table_weight * count_bits(others & squares);
    // On an edge file the table gives nothing and the halved penalty is exact.
    sum -= lone_pawn_open_penalty * count_bits(lone_open & ~edge_files_bits) +
           lone_pawn_blocked_penalty * count_bits(lone_blocked & ~edge_files_bits);
    sum -= (lone_pawn_open_penalty >> 1) * count_bits(lone_open & edge_files_bits) +
           (lone_pawn_blocked_penalty >> 1) * count_bits(lone_blocked & edge_files_bits);
    c_bitbord each(passers);
    u8 sq;
    while (each.pop_first(sq)) {
        const int v = evaluate_pawn(pos, sets, k, sq);
        sum += (edge_files_bits >> sq) & 1 ? v >> 1 : v;
    }
    return sum;
}

int doubled_pawns(c_bitbord pawns) {
    u64 below = pawns.bits << 8;
    below |= below << 8;
    below |= below << 16;
    below |= below << 32;
    // Pawns with an own pawn below them on the file: the files that hold two or more.
    u64 stacked = pawns.bits & below;
    int sum = 0;
    while (stacked) {
        const int f = file_of(std::countr_zero(stacked));
        stacked &= ~file_bits(f);
        const int n = count_bits(pawns.bits & file_bits(f));
        sum -= doubled_pawn_penalty[n];
        const u64 neighbours = (f > 0 ? file_bits(f - 1) : 0) | (f < last_file ? file_bits(f + 1) : 0);
        if ((pawns.bits & neighbours) == 0) sum -= 2 * doubled_pawn_penalty[n];
    }
    return sum;
}
