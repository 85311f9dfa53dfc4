#include "board/stelling.h"

#include "board/attacks.h"

void c_stelling::reset_derived() {
    king_square[0] = king_square[1] = no_square;
    occupied = empty_bitbord;
    for (int c = 0; c < 2; ++c) {
        by_color[c] = empty_bitbord;
        for (auto& b : by_piece[c]) b = empty_bitbord;
    }
    hash_key = 0;
}

void c_stelling::load() {
    reset_derived();
    for (int sq = 0; sq < 64; ++sq) {
        Piece p = board[sq];
        if (p == empty) continue;
        occupied.insert(sq);
        by_color[color_of(p)].insert(sq);
        by_piece[color_of(p)][type_of(p)].insert(sq);
        hash_key ^= piece_square_key[p][sq];
        if (type_of(p) == king) king_square[color_of(p)] = static_cast<u8>(sq);
    }
}

bool c_stelling::side_in_check() const { return is_attacked(*this, side ^ 1, king_square[side]); }

bool c_stelling::mover_in_check() const { return is_attacked(*this, side, king_square[side ^ 1]); }

u32 c_stelling::check_sanity() const {
    int count[256] = {};  // indexed by the raw byte: load accepts any board bytes
    for (Piece p : board) ++count[p];
    u32 result = 0;
    for (Color c = white; c <= black; ++c) {
        auto n = [&](u8 type) { return count[make_piece(c, type)]; };
        auto excess = [](int have, int normal) { return have > normal ? have - normal : 0; };
        int pieces = 0;
        for (u8 t = pawn; t <= king; ++t) pieces += n(t);
        int extra = excess(n(knight), 2) + excess(n(bishop), 2) + excess(n(rook), 2) + excess(n(queen), 1);
        u32 bits = 0;
        if (n(king) != 1) bits |= insane_king_count;
        if (n(pawn) > 8) bits |= insane_pawn_count;
        if (pieces > 16) bits |= insane_piece_count;
        if (n(pawn) + extra > 8) bits |= insane_promotions;
        result |= bits << (16 * c);
    }
    for (int f = 0; f < 8; ++f) {
        if (type_of(board[f]) == pawn) result |= insane_pawn_rank_1;
        if (type_of(board[56 + f]) == pawn) result |= insane_pawn_rank_8;
    }
    if (king_square[side ^ 1] != no_square && mover_in_check()) result |= insane_mover_in_check;
    return result;
}
