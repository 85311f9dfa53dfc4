#include "board/perft.h"

u64 perft(c_stelling& position, int depth) {
    if (depth <= 0) return 1;
    c_keuze_lijst list(&position);
    list.fill();
    if (depth == 1) return list.count;
    u64 total = 0;
    for (const Move& m : list) {
        u8 saved = position.make_move(m);
        total += perft(position, depth - 1);
        position.unmake_move(m, saved);
    }
    return total;
}
