#include "strong/exchange.h"

#include "board/attacks.h"

namespace {

// Every piece of either colour that attacks sq through the given occupancy.
c_bitbord all_attackers(const c_stelling& pos, int sq, c_bitbord occupied) {
    const auto& w = pos.by_piece[white];
    const auto& b = pos.by_piece[black];
    const c_bitbord diagonal = w[bishop] | w[queen] | b[bishop] | b[queen];
    const c_bitbord straight = w[rook] | w[queen] | b[rook] | b[queen];
    return ((pawn_attacks[black][sq] & w[pawn]) | (pawn_attacks[white][sq] & b[pawn]) |
            (knight_attacks[sq] & (w[knight] | b[knight])) | (king_attacks[sq] & (w[king] | b[king])) |
            (bishop_targets(sq, occupied) & diagonal) | (rook_targets(sq, occupied) & straight)) &
           occupied;
}

}  // namespace

int static_exchange(const c_stelling& pos, const Move& m) {
    // Castling onto the own rook's square exchanges nothing.
    if (m.flags & flag_castling_rook) return 0;
    const int to = m.to;
    c_bitbord occupied = pos.occupied.without(square_set(m.from));
    int gain[40];
    int depth = 0;
    const u8 captured = m.captured_type();
    if (captured == en_passant_marker) occupied.remove(make_square(file_of(to), rank_of(m.from)));
    gain[0] = exchange_value[captured];
    // The piece that now stands on the square and may be taken next.
    int on_square = m.moving_type();
    if (m.is_promotion()) {
        gain[0] += exchange_value[m.promoted_type()] - exchange_value[pawn];
        on_square = m.promoted_type();
    }
    Color side = pos.side ^ 1;
    c_bitbord attackers = all_attackers(pos, to, occupied);
    while (true) {
        const c_bitbord mine = attackers & pos.by_color[side];
        if (mine.empty()) break;
        int type = pawn;
        while ((mine & pos.by_piece[side][type]).empty()) ++type;
        // A king may not take into an attack.
        if (type == king && (attackers & pos.by_color[side ^ 1]).any()) break;
        ++depth;
        gain[depth] = exchange_value[on_square] - gain[depth - 1];
        if (depth == 39) break;
        on_square = type;
        occupied.remove((mine & pos.by_piece[side][type]).lowest());
        // Lines behind the piece that took open.
        attackers = all_attackers(pos, to, occupied);
        side ^= 1;
    }
    while (depth > 0) {
        // Each side takes only when taking is better than stopping.
        if (-gain[depth] < gain[depth - 1]) gain[depth - 1] = -gain[depth];
        --depth;
    }
    return gain[0];
}

c_bitbord threatened_pieces(const c_stelling& pos, Color side) {
    c_bitbord threatened;
    const Color other = side ^ 1;
    for (int type = knight; type <= queen; ++type) {
        c_bitbord pieces = pos.by_piece[side][type];
        for (u8 sq; pieces.pop_first(sq);) {
            const c_bitbord by = attackers(pos, other, sq);
            if (by.empty()) continue;
            bool cheaper = false;
            for (int t = pawn; t < type && !cheaper; ++t)
                cheaper = piece_value_units[t] < piece_value_units[type] && (by & pos.by_piece[other][t]).any();
            if (cheaper || attackers(pos, side, sq).empty()) threatened.insert(sq);
        }
    }
    return threatened;
}
