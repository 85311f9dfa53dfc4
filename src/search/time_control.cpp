#include "search/time_control.h"

#include <cstdint>

namespace {

// Weight of each piece type in the game phase: knight, bishop, rook 1, queen 2.
constexpr u32 phase_weight[8] = {0, 0, 1, 1, 1, 2, 0, 0};
constexpr u32 ending_moves = 50, thin_middlegame_moves = 75, middlegame_moves = 100;
constexpr u32 thin_middlegame_phase = 2;
constexpr i32 overrun_clock = 10;
constexpr i32 ms_per_tenth = 100;

using i64 = std::int64_t;

}  // namespace

u32 moves_to_go(const c_basis_stelling& state) {
    u32 phase = 0;
    for (Piece p : state.board) phase += phase_weight[type_of(p)];
    if (phase == 0) return ending_moves;
    if (phase <= thin_middlegame_phase) return thin_middlegame_moves;
    return middlegame_moves;
}

u32 move_budget(i32 clock_remaining, u32 moves_to_go) {
    const i64 share = static_cast<i64>(moves_to_go / 2) + clock_remaining;
    // A clock overdrawn beyond the rounding allowance leaves nothing to spend.
    if (share <= 0) return 0;
    return static_cast<u32>(share) / moves_to_go;
}

u32 elapsed_tenths(i32 milliseconds) {
    if (milliseconds < 0) return 0;
    return static_cast<u32>((static_cast<i64>(milliseconds) + ms_per_tenth / 2) / ms_per_tenth);
}

i32 clock_after_search(i32 clock_remaining, u32 elapsed) {
    if (elapsed == 0) return clock_remaining;
    if (static_cast<i64>(elapsed) < static_cast<i64>(clock_remaining) + overrun_clock)
        return static_cast<i32>(clock_remaining - static_cast<i64>(elapsed));
    return overrun_clock;
}
