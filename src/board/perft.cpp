#include "board/perft.h"

#include "board/legal_moves.h"

namespace {

// Counts below a position whose list is handed in; the list of the replies is
// built once per node and reused for every child, as setting up a list costs
// more than a leaf.
u64 count_leaves(c_stelling& position, c_keuze_lijst& list, int depth) {
    list.fill();
    if (depth == 1) return list.count;
    c_keuze_lijst replies(&position);
    u64 total = 0;
    for (int i = 0; i < list.count; ++i) {
        const Move m = list.moves[i];
        u8 saved = position.make_move(m);
        total += count_leaves(position, replies, depth - 1);
        position.unmake_move(m, saved);
    }
    return total;
}

u64 count_leaves_fast(c_stelling& position, int depth) {
    if (depth == 1) return static_cast<u64>(count_legal_moves(position));
    Move moves[legal_moves_capacity];
    const int n = generate_legal_moves(position, moves);
    u64 total = 0;
    for (int i = 0; i < n; ++i) {
        const u8 saved = position.make_move(moves[i]);
        total += count_leaves_fast(position, depth - 1);
        position.unmake_move(moves[i], saved);
    }
    return total;
}

}  // namespace

u64 perft(c_stelling& position, int depth) {
    if (depth <= 0) return 1;
    return count_leaves_fast(position, depth);
}

u64 perft_by_list(c_stelling& position, int depth) {
    if (depth <= 0) return 1;
    c_keuze_lijst list(&position);
    return count_leaves(position, list, depth);
}
