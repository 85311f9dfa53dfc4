#include "board/bitbord.h"

namespace {

constexpr bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

// The squares a piece reaches by the given (file, rank) jumps.
template <std::size_t n>
constexpr square_table<c_bitbord> jump_targets(const int (&jumps)[n][2]) {
    square_table<c_bitbord> targets{};
    for (int sq = 0; sq < 64; ++sq)
        for (const auto& j : jumps)
            if (on_board(file_of(sq) + j[0], rank_of(sq) + j[1]))
                targets[sq].insert(make_square(file_of(sq) + j[0], rank_of(sq) + j[1]));
    return targets;
}

constexpr int knight_jumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int king_steps[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr int white_pawn_captures[2][2] = {{-1, 1}, {1, 1}};
constexpr int black_pawn_captures[2][2] = {{-1, -1}, {1, -1}};

// The builders read these copies: the exported tables are only declared
// when the builders are defined, which the compiler does not take as constant.
constexpr square_table<c_table<c_bitbord, 8>> rays = rays_of_board();
constexpr c_table<u8, 8> opposite = {{south, west, north, east, south_west, north_west, north_east, south_east}};

constexpr c_table<square_table<u8>, 8> next_squares() {
    c_table<square_table<u8>, 8> next{};
    for (int d = 0; d < 8; ++d)
        for (int sq = 0; sq < 64; ++sq) {
            const c_bitbord r(rays[sq][d].bits);
            next[d][sq] = r.empty() ? no_square : static_cast<u8>(ascending_direction(d) ? r.lowest() : r.highest());
        }
    return next;
}

constexpr square_table<square_table<u8>> line_directions() {
    square_table<square_table<u8>> line{};
    for (int from = 0; from < 64; ++from)
        for (int to = 0; to < 64; ++to) {
            line[from][to] = no_direction;
            for (int d = 0; d < 8; ++d)
                if (rays[from][d].has(to)) line[from][to] = static_cast<u8>(d);
        }
    return line;
}

constexpr square_table<square_table<u8>> lines = line_directions();

constexpr square_table<square_table<c_bitbord>> squares_between() {
    square_table<square_table<c_bitbord>> between{};
    for (int from = 0; from < 64; ++from)
        for (int to = 0; to < 64; ++to) {
            const int d = lines[from][to];
            if (d != no_direction) between[from][to] = rays[from][d] & rays[to][opposite[d]];
        }
    return between;
}

constexpr square_table<c_bitbord> rays_together(bool diagonal) {
    square_table<c_bitbord> together{};
    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < 8; ++d)
            if (is_diagonal(d) == diagonal) together[sq].bits |= rays[sq][d].bits;
    return together;
}

constexpr c_table<c_table<u8, 8>, 8> slider_directions() {
    c_table<c_table<u8, 8>, 8> along{};
    for (int d = 0; d < 8; ++d) {
        along[queen][d] = 1;
        (is_diagonal(d) ? along[bishop][d] : along[rook][d]) = 1;
    }
    return along;
}

}  // namespace

constexpr square_table<c_table<c_bitbord, 8>> ray = rays;
constexpr c_table<u8, 8> opposite_direction = {
    {south, west, north, east, south_west, north_west, north_east, south_east}};
constexpr c_table<square_table<u8>, 8> next_square = next_squares();
constexpr square_table<square_table<u8>> line_direction = lines;
constexpr square_table<square_table<c_bitbord>> between_squares = squares_between();
constexpr square_table<c_bitbord> diagonal_rays = rays_together(true);
constexpr square_table<c_bitbord> straight_rays = rays_together(false);
constexpr c_table<c_table<u8, 8>, 8> slides_along = slider_directions();
constexpr c_table<u8, 8> is_slider = {{0, 0, 0, 1, 1, 1, 0, 0}};
constexpr c_table<square_table<c_bitbord>, 2> pawn_attacks = {
    {jump_targets(white_pawn_captures), jump_targets(black_pawn_captures)}};
constexpr square_table<c_bitbord> knight_attacks = jump_targets(knight_jumps);
constexpr square_table<c_bitbord> king_attacks = jump_targets(king_steps);

static_assert(is_slider[bishop] == 1 && is_slider[rook] == 1 && is_slider[queen] == 1 && is_slider[knight] == 0 &&
              is_slider[king] == 0);
