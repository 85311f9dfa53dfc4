#include "board/bitbord.h"

#include "board/slider_attacks.h"

u8 next_square[8][64];
u8 opposite_direction[8];
u8 line_direction[64][64];
c_bitbord ray[64][8];
u8 slides_along[8][8];
u8 is_slider[8];
c_bitbord pawn_attacks[2][64];
c_bitbord knight_attacks[64];
c_bitbord king_attacks[64];
c_bitbord between_squares[64][64];
c_bitbord diagonal_rays[64];
c_bitbord straight_rays[64];

namespace {

constexpr int file_step[8] = {0, 1, 0, -1, 1, 1, -1, -1};
constexpr int rank_step[8] = {1, 0, -1, 0, 1, -1, -1, 1};

bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

void add_if_on_board(c_bitbord& set, int file, int rank) {
    if (on_board(file, rank)) set.insert(make_square(file, rank));
}

}  // namespace

void build_board_tables() {
    static constexpr u8 opposite[8] = {2, 3, 0, 1, 6, 7, 4, 5};
    for (int d = 0; d < 8; ++d) opposite_direction[d] = opposite[d];

    static constexpr int jumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    for (int sq = 0; sq < 64; ++sq)
        for (auto& j : jumps) add_if_on_board(knight_attacks[sq], file_of(sq) + j[0], rank_of(sq) + j[1]);

    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < 8; ++d) {
            next_square[d][sq] = no_square;
            int f = file_of(sq) + file_step[d], r = rank_of(sq) + rank_step[d];
            if (!on_board(f, r)) continue;
            next_square[d][sq] = static_cast<u8>(make_square(f, r));
            king_attacks[sq].insert(make_square(f, r));
        }

    for (int sq = 0; sq < 64; ++sq) {
        int f = file_of(sq), r = rank_of(sq);
        if (r < 7) {
            add_if_on_board(pawn_attacks[white][sq], f - 1, r + 1);
            add_if_on_board(pawn_attacks[white][sq], f + 1, r + 1);
        }
        if (r > 0) {
            add_if_on_board(pawn_attacks[black][sq], f - 1, r - 1);
            add_if_on_board(pawn_attacks[black][sq], f + 1, r - 1);
        }
    }

    for (auto& s : is_slider) s = 0;
    is_slider[bishop] = is_slider[rook] = is_slider[queen] = 1;

    for (int from = 0; from < 64; ++from) {
        for (int to = 0; to < 64; ++to) line_direction[from][to] = no_direction;
        for (int d = 0; d < 8; ++d)
            for (int sq = next_square[d][from]; sq != no_square; sq = next_square[d][sq]) {
                line_direction[from][sq] = static_cast<u8>(d);
                ray[from][d].insert(sq);
            }
    }
    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < 8; ++d) (is_diagonal(d) ? diagonal_rays[sq] : straight_rays[sq]) |= ray[sq][d];
    for (int from = 0; from < 64; ++from)
        for (int to = 0; to < 64; ++to) {
            int d = line_direction[from][to];
            between_squares[from][to] =
                d == no_direction ? empty_bitbord : ray[from][d] & ray[to][opposite_direction[d]];
        }

    for (auto& row : slides_along)
        for (auto& s : row) s = 0;
    for (int d = 0; d < 8; ++d) {
        slides_along[queen][d] = 1;
        (is_diagonal(d) ? slides_along[bishop][d] : slides_along[rook][d]) = 1;
    }
}

void init_tables() {
    static bool built = false;
    if (built) return;
    build_board_tables();
    build_slider_tables();
    built = true;
}
