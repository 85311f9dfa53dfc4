/*
 * Fills the shared symmetry table by mapping each square through image, which rebuilds the square
 * from its transformed file and rank; build_symmetries must run before any lookup, as the global
 * array starts zeroed.
 */
#include "endgame/symmetry.h"

u8 symmetry[symmetry_count][64];

namespace {

constexpr int last_line = 7;

// The image of (file, rank) under symmetry s.
int image(int s, int f, int r) {
    // symmetry_quarter takes a1 (file 0, rank 0) to make_square(7, 0), h1; the identity falls to
    // the default.
    switch (s) {
        case symmetry_a1_h8:
            return make_square(r, f);
        case symmetry_a8_h1:
            return make_square(last_line - r, last_line - f);
        case symmetry_half_turn:
            return make_square(last_line - f, last_line - r);
        case symmetry_quarter:
            return make_square(last_line - r, f);
        case symmetry_quarter_back:
            return make_square(r, last_line - f);
        case symmetry_ranks:
            return make_square(f, last_line - r);
        case symmetry_files:
            return make_square(last_line - f, r);
        default:
            return make_square(f, r);
    }
}

}  // namespace

void build_symmetries() {
    for (int s = 0; s < symmetry_count; ++s)
        for (int sq = 0; sq < 64; ++sq) symmetry[s][sq] = static_cast<u8>(image(s, file_of(sq), rank_of(sq)));
}
