#include "board/slider_attacks.h"

#include "board/magic_numbers.h"

namespace {

// Slots of all squares: the sums of 2^bits over the squares.
constexpr int bishop_table_size = 5248;
constexpr int rook_table_size = 102400;

// The rays, here where the compiler can read them.
constexpr square_table<c_table<c_bitbord, 8>> rays = rays_of_board();

constexpr u8 diagonal_directions[4] = {north_east, south_east, south_west, north_west};
constexpr u8 straight_directions[4] = {north, east, south, west};

constexpr const u8 (&directions_of(bool diagonal))[4] { return diagonal ? diagonal_directions : straight_directions; }

// The first square hit from sq in direction d, or the ray to the edge when nothing blocks.
constexpr c_bitbord ray_until_blocked(int sq, int d, c_bitbord occupied) {
    const c_bitbord r(rays[sq][d].bits);
    const c_bitbord blockers = r & occupied;
    if (blockers.empty()) return r;
    const int b = ascending_direction(d) ? blockers.lowest() : blockers.highest();
    return r ^ rays[b][d];
}

constexpr c_bitbord walked_targets(int sq, c_bitbord occupied, bool diagonal) {
    c_bitbord t;
    for (u8 d : directions_of(diagonal)) t |= ray_until_blocked(sq, d, occupied);
    return t;
}

constexpr c_bitbord blockers_of(int sq, bool diagonal) {
    c_bitbord b;
    for (u8 d : directions_of(diagonal)) {
        const c_bitbord r(rays[sq][d].bits);
        if (r.empty()) continue;
        // The last square of a ray blocks nothing beyond it.
        const Square edge = ascending_direction(d) ? r.highest() : r.lowest();
        b |= r.without(square_set(edge));
    }
    return b;
}

// Where the slices of one kind start in their table: the sums of 2^bits before each square.
constexpr square_table<int> slice_starts(bool diagonal) {
    square_table<int> start{};
    int used = 0;
    for (int sq = 0; sq < 64; ++sq) {
        start[sq] = used;
        used += 1 << blockers_of(sq, diagonal).popcount();
    }
    return start;
}

// The rays as plain words, for the builder below: the compiler fills a
// hundred thousand slots with it and counts every step against its limit.
struct s_ray_words {
    u64 of[64][8];
};
constexpr s_ray_words ray_words_of_board() {
    s_ray_words words{};
    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < 8; ++d) words.of[sq][d] = rays[sq][d].bits;
    return words;
}
constexpr s_ray_words ray_words = ray_words_of_board();

// The targets of a slider on sq for one blocker subset.
constexpr u64 targets_for_table(int sq, u64 occupied, bool diagonal) {
    u64 targets = 0;
    for (int d = diagonal ? north_east : north, last = d + 4; d < last; ++d) {
        const u64 r = ray_words.of[sq][d];
        const u64 hit = r & occupied;
        if (hit == 0)
            targets |= r;
        else
            targets |= r ^ ray_words.of[ascending_direction(d) ? __builtin_ctzll(hit) : 63 - __builtin_clzll(hit)][d];
    }
    return targets;
}

// The table of one kind. The carry-rippler walk visits the subsets of the
// blockers in the order of their PEXT index, so no PEXT is needed here.
template <std::size_t size>
constexpr c_table<u64, size> slider_table([[maybe_unused]] const u64 (&magics)[64], bool diagonal) {
    c_table<u64, size> table{};
    const square_table<int> start = slice_starts(diagonal);
    for (int sq = 0; sq < 64; ++sq) {
        const u64 blockers = blockers_of(sq, diagonal).bits;
        [[maybe_unused]] const u8 shift = static_cast<u8>(64 - count_bits(blockers));
        u64* slice = table.cells + start[sq];
        u64 subset = 0;
        [[maybe_unused]] u64 order = 0;
        do {
#if defined(PAWNSTORM_FAST_PEXT)
            const u64 slot = order++;
#else
            const u64 slot = (subset * magics[sq]) >> shift;
#endif
            slice[slot] = targets_for_table(sq, subset, diagonal);
            subset = (subset - blockers) & blockers;
        } while (subset != 0);
    }
    return table;
}

constexpr square_table<s_slider_slice> slices(const u64* table, const u64 (&magics)[64], bool diagonal) {
    square_table<s_slider_slice> s{};
    const square_table<int> start = slice_starts(diagonal);
    for (int sq = 0; sq < 64; ++sq) {
        const u64 blockers = blockers_of(sq, diagonal).bits;
        s[sq] = s_slider_slice{table + start[sq], blockers, magics[sq], static_cast<u8>(64 - count_bits(blockers))};
    }
    return s;
}

constexpr c_table<u64, bishop_table_size> bishop_table = slider_table<bishop_table_size>(bishop_magics, true);
constexpr c_table<u64, rook_table_size> rook_table = slider_table<rook_table_size>(rook_magics, false);
static_assert(slice_starts(true)[63] + (1 << blockers_of(63, true).popcount()) == bishop_table_size);
static_assert(slice_starts(false)[63] + (1 << blockers_of(63, false).popcount()) == rook_table_size);

}  // namespace

constexpr square_table<s_slider_slice> bishop_slices = slices(bishop_table.cells, bishop_magics, true);
constexpr square_table<s_slider_slice> rook_slices = slices(rook_table.cells, rook_magics, false);

c_bitbord walked_slider_targets(int sq, c_bitbord occupied, bool diagonal) {
    return walked_targets(sq, occupied, diagonal);
}

c_bitbord slider_blockers(int sq, bool diagonal) { return blockers_of(sq, diagonal); }
