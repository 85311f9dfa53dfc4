// c_bitbord, a set of squares, and the geometric tables, made by the compiler.
#pragma once

#include "board/types.h"

// Set bits of a word: one instruction where the build targets a processor
// that has it, else by halving sums, as the library call costs more than
// these few steps.
constexpr u8 count_bits(u64 b) {
#if defined(__POPCNT__)
    return static_cast<u8>(std::popcount(b));
#else
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<u8>((b * 0x0101010101010101ULL) >> 56);
#endif
}

// The two 32-bit halves (word 0 = a1..h4, word 1 = a5..h8) are held in one
// 64-bit integer with the same bit layout, so that bit scans and counts are
// single instructions.
struct c_bitbord {
    u64 bits = 0;

    constexpr c_bitbord() = default;
    constexpr explicit c_bitbord(u64 b) : bits(b) {}

    constexpr bool empty() const { return bits == 0; }
    constexpr bool any() const { return bits != 0; }
    constexpr bool has(int sq) const { return (bits >> sq) & 1; }
    constexpr void insert(int sq) { bits |= u64{1} << sq; }
    constexpr void remove(int sq) { bits &= ~(u64{1} << sq); }
    constexpr void toggle(int sq) { bits ^= u64{1} << sq; }
    constexpr u8 popcount() const { return count_bits(bits); }
    // Exactly one member.
    constexpr bool single() const { return bits != 0 && (bits & (bits - 1)) == 0; }

    // Lowest member into out (255 and false on an empty set).
    constexpr bool first_square(u8& out) const {
        if (!bits) {
            out = no_square;
            return false;
        }
        out = static_cast<u8>(std::countr_zero(bits));
        return true;
    }
    constexpr bool pop_first(u8& out) {
        if (!first_square(out)) return false;
        bits &= bits - 1;
        return true;
    }
    // Lowest / highest member of a set known to be non-empty.
    constexpr Square lowest() const { return static_cast<Square>(std::countr_zero(bits)); }
    constexpr Square highest() const { return static_cast<Square>(63 - std::countl_zero(bits)); }

    constexpr c_bitbord operator|(c_bitbord o) const { return c_bitbord(bits | o.bits); }
    constexpr c_bitbord operator&(c_bitbord o) const { return c_bitbord(bits & o.bits); }
    constexpr c_bitbord operator^(c_bitbord o) const { return c_bitbord(bits ^ o.bits); }
    constexpr c_bitbord operator~() const { return c_bitbord(~bits); }
    constexpr c_bitbord without(c_bitbord o) const { return c_bitbord(bits & ~o.bits); }
    constexpr c_bitbord& operator|=(c_bitbord o) {
        bits |= o.bits;
        return *this;
    }
    constexpr c_bitbord& operator&=(c_bitbord o) {
        bits &= o.bits;
        return *this;
    }
    constexpr c_bitbord& operator^=(c_bitbord o) {
        bits ^= o.bits;
        return *this;
    }
    friend constexpr bool operator==(c_bitbord a, c_bitbord b) { return a.bits == b.bits; }
};

constexpr c_bitbord square_set(int sq) { return c_bitbord(u64{1} << sq); }
constexpr c_bitbord rank_set(int rank) { return c_bitbord(u64{0xFF} << (8 * rank)); }

constexpr u64 file_a_bits = 0x0101010101010101ULL;
constexpr u64 file_h_bits = file_a_bits << last_file;

constexpr c_bitbord empty_bitbord{};
constexpr c_bitbord full_bitbord{~u64{0}};

// Directions: 0 N, 1 E, 2 S, 3 W, 4 NE, 5 SE, 6 SW, 7 NW. Bit 2 marks a diagonal.
enum : u8 { north = 0, east = 1, south = 2, west = 3, north_east = 4, south_east = 5, south_west = 6, north_west = 7 };
constexpr u8 no_direction = 255;
constexpr bool is_diagonal(int d) { return d & 4; }
// Directions whose steps increase the square index: the nearest square on a ray is its lowest.
constexpr bool ascending_direction(int d) { return d == north || d == east || d == north_east || d == north_west; }

// A constant table the compiler works out, indexed like a plain array (by
// any integer, which std::array's unsigned index would have converted).
template <class T, std::size_t size>
struct c_table {
    T cells[size];

    constexpr const T& operator[](int i) const { return cells[i]; }
    constexpr T& operator[](int i) { return cells[i]; }
    constexpr const T* begin() const { return cells; }
    constexpr const T* end() const { return cells + size; }
};
template <class T>
using square_table = c_table<T, 64>;

// The tables below are constants (bitbord.cpp), so the program starts
// without building anything.

extern const c_table<square_table<u8>, 8> next_square;  // [direction][square], no_square off the board
extern const c_table<u8, 8> opposite_direction;
extern const square_table<square_table<u8>> line_direction;  // no_direction when not on one line
extern const square_table<c_table<c_bitbord, 8>> ray;        // [square][direction], the square excluded
extern const c_table<c_table<u8, 8>, 8> slides_along;        // [piece type][direction]
extern const c_table<u8, 8> is_slider;                       // [piece type]
extern const c_table<square_table<c_bitbord>, 2> pawn_attacks;
extern const square_table<c_bitbord> knight_attacks;
extern const square_table<c_bitbord> king_attacks;
extern const square_table<square_table<c_bitbord>> between_squares;  // squares strictly between two on a line
extern const square_table<c_bitbord> diagonal_rays;                  // the four diagonal rays of a square together
extern const square_table<c_bitbord> straight_rays;                  // its rank and file without the square

constexpr u8 pawn_forward_direction[2] = {north, south};
constexpr u8 prepromotion_rank[2] = {6, 1};

// Steps of the eight directions, for the tables' builders.
constexpr int file_step[8] = {0, 1, 0, -1, 1, 1, -1, -1};
constexpr int rank_step[8] = {1, 0, -1, 0, 1, -1, -1, 1};

// The rays of every square, the base of the other tables; constexpr so that
// each builder can work from it at compile time.
constexpr square_table<c_table<c_bitbord, 8>> rays_of_board() {
    square_table<c_table<c_bitbord, 8>> rays{};
    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < 8; ++d)
            for (int f = file_of(sq) + file_step[d], r = rank_of(sq) + rank_step[d]; f >= 0 && f < 8 && r >= 0 && r < 8;
                 f += file_step[d], r += rank_step[d])
                rays[sq][d].insert(make_square(f, r));
    return rays;
}
