#include "board/slider_attacks.h"

#include "board/magic_numbers.h"

s_slider_slice bishop_slices[64];
s_slider_slice rook_slices[64];

namespace {

// Slots of all squares: the sums of 2^bits over the squares.
constexpr int bishop_table_size = 5248;
constexpr int rook_table_size = 102400;
u64 bishop_table[bishop_table_size];
u64 rook_table[rook_table_size];

constexpr u8 diagonal_directions[4] = {north_east, south_east, south_west, north_west};
constexpr u8 straight_directions[4] = {north, east, south, west};

const u8 (&directions_of(bool diagonal))[4] { return diagonal ? diagonal_directions : straight_directions; }

// The first square hit from sq in direction d, or the ray to the edge when nothing blocks.
c_bitbord ray_until_blocked(int sq, int d, c_bitbord occupied) {
    const c_bitbord r = ray[sq][d];
    const c_bitbord blockers = r & occupied;
    if (blockers.empty()) return r;
    const int b = ascending_direction(d) ? blockers.lowest() : blockers.highest();
    return r ^ ray[b][d];
}

// Fills the slices of one kind from the table's start; returns the slots used.
int build_slices(s_slider_slice (&slices)[64], u64* table, const u64 (&magics)[64], bool diagonal) {
    int used = 0;
    for (int sq = 0; sq < 64; ++sq) {
        s_slider_slice& s = slices[sq];
        s.blockers = slider_blockers(sq, diagonal).bits;
        s.magic = magics[sq];
        s.shift = static_cast<u8>(64 - count_bits(s.blockers));
        s.targets = table + used;
        // Every subset of the blockers, by the carry-rippler walk.
        u64 subset = 0;
        do {
            table[used + static_cast<int>(slider_index(s, subset))] =
                walked_slider_targets(sq, c_bitbord(subset), diagonal).bits;
            subset = (subset - s.blockers) & s.blockers;
        } while (subset != 0);
        used += 1 << (64 - s.shift);
    }
    return used;
}

}  // namespace

c_bitbord walked_slider_targets(int sq, c_bitbord occupied, bool diagonal) {
    c_bitbord t;
    for (u8 d : directions_of(diagonal)) t |= ray_until_blocked(sq, d, occupied);
    return t;
}

c_bitbord slider_blockers(int sq, bool diagonal) {
    c_bitbord b;
    for (u8 d : directions_of(diagonal)) {
        const c_bitbord r = ray[sq][d];
        if (r.empty()) continue;
        // The last square of a ray blocks nothing beyond it.
        const Square edge = ascending_direction(d) ? r.highest() : r.lowest();
        b |= r.without(square_set(edge));
    }
    return b;
}

void build_slider_tables() {
    build_slices(bishop_slices, bishop_table, bishop_magics, true);
    build_slices(rook_slices, rook_table, rook_magics, false);
}
