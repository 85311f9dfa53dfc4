#include "board/perft.h"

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

}  // namespace

u64 perft(c_stelling& position, int depth) {
    if (depth <= 0) return 1;
    c_keuze_lijst list(&position);
    return count_leaves(position, list, depth);
}
