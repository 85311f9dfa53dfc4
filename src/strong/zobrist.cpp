#include "strong/zobrist.h"

u64 full_zobrist_key(const c_basis_stelling& pos) {
    u64 k = state_key(pos);
    for (int sq = 0; sq < 64; ++sq)
        if (pos.board[sq] != empty) k ^= zobrist.piece_square[pos.board[sq]][sq];
    return k;
}
