#include "board/slider_attacks.h"

#include <gtest/gtest.h>

#include <random>

// The look-up against the ray walk: every blocker subset of a few squares in
// full, and random occupancies (blockers and beyond) on every square.
TEST(SliderAttacks, LookUpEqualsTheRayWalk) {
    for (int sq : {0, 7, 27, 36, 56, 63, 9, 50}) {
        for (bool diagonal : {true, false}) {
            const u64 blockers = slider_blockers(sq, diagonal).bits;
            u64 subset = 0;
            do {
                const c_bitbord occupied(subset);
                const c_bitbord found = diagonal ? bishop_targets(sq, occupied) : rook_targets(sq, occupied);
                ASSERT_EQ(found, walked_slider_targets(sq, occupied, diagonal)) << sq << " " << subset;
                subset = (subset - blockers) & blockers;
            } while (subset != 0);
        }
    }
    std::mt19937_64 random(77);
    for (int i = 0; i < 20000; ++i) {
        const int sq = static_cast<int>(random() % 64);
        const c_bitbord occupied(random() & random());
        EXPECT_EQ(bishop_targets(sq, occupied), walked_slider_targets(sq, occupied, true));
        EXPECT_EQ(rook_targets(sq, occupied), walked_slider_targets(sq, occupied, false));
        EXPECT_EQ(queen_targets(sq, occupied), bishop_targets(sq, occupied) | rook_targets(sq, occupied));
    }
}

TEST(SliderAttacks, BlockerSquaresLeaveOutTheEdgesAndTheSquareItself) {
    // A rook on a1 is blocked by b1-g1 and a2-a7; a bishop on d4 by the inner diagonal squares.
    EXPECT_EQ(slider_blockers(0, false).bits, 0x000101010101017EULL);
    EXPECT_EQ(slider_blockers(27, true).popcount(), 9);
    for (int sq = 0; sq < 64; ++sq) {
        EXPECT_FALSE(slider_blockers(sq, true).has(sq));
        EXPECT_FALSE(slider_blockers(sq, false).has(sq));
        EXPECT_EQ(walked_slider_targets(sq, empty_bitbord, true), diagonal_rays[sq]);
        EXPECT_EQ(walked_slider_targets(sq, empty_bitbord, false), straight_rays[sq]);
    }
}
