// Bishop and rook targets by table look-up. The occupancy of the squares that
// can block a slider on sq (its rays without the edge squares) is turned into
// an index: by PEXT where the build targets a processor that has it fast (AMD
// before Zen 3 runs it in microcode), else by a multiplication with a magic
// number that maps every occupancy to a slot holding the right targets. Each
// square owns a slice of one shared table, which the compiler fills.
#pragma once

#include "board/bitbord.h"

#if defined(__BMI2__) && !defined(__znver1__) && !defined(__znver2__) && !defined(__bdver4__)
#define PAWNSTORM_FAST_PEXT 1
#include <immintrin.h>
#endif

struct s_slider_slice {
    const u64* targets;  // 2^bits entries, indexed by the blocker occupancy
    u64 blockers;        // the squares whose occupancy matters
    u64 magic;
    u8 shift;  // 64 - bits
};

extern const square_table<s_slider_slice> bishop_slices;
extern const square_table<s_slider_slice> rook_slices;

inline u64 slider_index(const s_slider_slice& s, u64 occupied) {
#if defined(PAWNSTORM_FAST_PEXT)
    return _pext_u64(occupied, s.blockers);
#else
    return ((occupied & s.blockers) * s.magic) >> s.shift;
#endif
}

inline c_bitbord bishop_targets(int sq, c_bitbord occupied) {
    const s_slider_slice& s = bishop_slices[sq];
    return c_bitbord(s.targets[slider_index(s, occupied.bits)]);
}
inline c_bitbord rook_targets(int sq, c_bitbord occupied) {
    const s_slider_slice& s = rook_slices[sq];
    return c_bitbord(s.targets[slider_index(s, occupied.bits)]);
}
inline c_bitbord queen_targets(int sq, c_bitbord occupied) {
    return bishop_targets(sq, occupied) | rook_targets(sq, occupied);
}

// The same targets by walking the rays, to check the tables.
c_bitbord walked_slider_targets(int sq, c_bitbord occupied, bool diagonal);
// The blocker squares of a slider on sq.
c_bitbord slider_blockers(int sq, bool diagonal);
