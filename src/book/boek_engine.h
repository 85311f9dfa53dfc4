// The player that answers from the opening book: it follows the game through
// the sorted lines and plays one of the next moves they offer, chosen at
// random with equal chances, never one marked to be avoided.
#pragma once

#include "book/boek_lezer.h"
#include "game/output.h"
#include "game/player.h"

class c_boek_engine : public c_engine {
public:
    c_boek_engine(const c_notatie& game, const s_output& front_end_output) : c_engine(game), output(front_end_output) {}
    // 10 with the book move as the single reply, or 0 when the book has none.
    e_status choose_move(Move* replies, u8& count) override;

private:
    const s_output& output;
};

// Largest value the pick draws from.
constexpr int book_random_max = 32767;

// Index of the candidate taken for the random value r (0 .. book_random_max)
// among j candidates: equal slices of the range, the top values clamped to
// the last candidate.
constexpr int pick_book_index(int r, int j) {
    if (j <= 1) return 0;
    const int k = r / (book_random_max / j);
    return k >= j ? j - 1 : k;
}
