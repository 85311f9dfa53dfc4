// magic_numbers: searches the magic multipliers of the slider look-up (a
// fixed-seed random search, so every run prints the same numbers) and prints
// them as the two arrays of src/board/magic_numbers.h.
#include <cstdio>
#include <vector>

#include "board/slider_attacks.h"

namespace {

u64 random_state = 0x2545F4914F6CDD1DULL;

u64 next_random() {
    random_state ^= random_state >> 12;
    random_state ^= random_state << 25;
    random_state ^= random_state >> 27;
    return random_state * 0x2545F4914F6CDD1DULL;
}

// Few set bits make good candidates.
u64 sparse_random() { return next_random() & next_random() & next_random(); }

// A multiplier that sends every blocker occupancy of sq to a slot whose
// targets agree.
u64 find_magic(int sq, bool diagonal) {
    const u64 blockers = slider_blockers(sq, diagonal).bits;
    const int bits = count_bits(blockers);
    const int shift = 64 - bits;
    std::vector<u64> occupancies, targets;
    u64 subset = 0;
    do {
        occupancies.push_back(subset);
        targets.push_back(walked_slider_targets(sq, c_bitbord(subset), diagonal).bits);
        subset = (subset - blockers) & blockers;
    } while (subset != 0);
    std::vector<u64> slots(std::size_t{1} << bits);
    std::vector<u32> used_in(slots.size(), 0);
    for (u32 attempt = 1;; ++attempt) {
        const u64 magic = sparse_random();
        // The top byte of the product must be well mixed to spread the slots.
        if (count_bits((blockers * magic) & 0xFF00000000000000ULL) < 6) continue;
        bool clash = false;
        for (std::size_t i = 0; i < occupancies.size() && !clash; ++i) {
            const std::size_t slot = (occupancies[i] * magic) >> shift;
            if (used_in[slot] != attempt) {
                used_in[slot] = attempt;
                slots[slot] = targets[i];
            } else if (slots[slot] != targets[i]) {
                clash = true;
            }
        }
        if (!clash) return magic;
    }
}

void print_magics(const char* name, bool diagonal) {
    std::printf("constexpr u64 %s[64] = {\n", name);
    for (int sq = 0; sq < 64; ++sq)
        std::printf("%s0x%016llXULL,%s", sq % 4 == 0 ? "    " : " ",
                    static_cast<unsigned long long>(find_magic(sq, diagonal)), sq % 4 == 3 ? "\n" : "");
    std::printf("};\n");
}

}  // namespace

int main() {
    print_magics("bishop_magics", true);
    print_magics("rook_magics", false);
    return 0;
}
