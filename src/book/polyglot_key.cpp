#include "book/polyglot_key.h"

#include "book/polyglot_random.h"

namespace {

// The format counts its kinds of piece black pawn 0, white pawn 1, black
// knight 2 .. white king 11.
int piece_kind(Piece p) { return 2 * (type_of(p) - pawn) + (color_of(p) == white ? 1 : 0); }

u64 pieces_key(const c_basis_stelling& position) {
    u64 key = 0;
    for (int sq = 0; sq < square_count; ++sq)
        if (position.board[sq] != empty) key ^= polyglot_random[64 * piece_kind(position.board[sq]) + sq];
    return key;
}

// A right to castle: king and rook on their home squares, neither moved.
bool may_castle(const c_basis_stelling& position, Square king_home, Square rook_home) {
    const Color c = king_home == sq_e1 ? white : black;
    return position.board[king_home] == make_piece(c, king) && !position.moved.has(king_home) &&
           position.board[rook_home] == make_piece(c, rook) && !position.moved.has(rook_home);
}

// White's short and long castling, then black's.
u64 castling_key(const c_basis_stelling& position) {
    constexpr Square rights[4][2] = {{sq_e1, sq_h1}, {sq_e1, sq_a1}, {sq_e8, sq_h8}, {sq_e8, sq_a8}};
    u64 key = 0;
    for (int i = 0; i < 4; ++i)
        if (may_castle(position, rights[i][0], rights[i][1])) key ^= polyglot_random[polyglot_castling_offset + i];
    return key;
}

// The en-passant file counts only beside a pawn of the side to move that
// could take there (whether that capture is legal does not matter).
u64 en_passant_key(const c_basis_stelling& position) {
    const Square target = position.en_passant;
    if (target == no_square) return 0;
    const int file = file_of(target);
    // The pawn that made the double step stands one rank nearer its own side.
    const int pushed_rank = rank_of(target) + (position.side == white ? -1 : 1);
    const Piece taker = make_piece(position.side, pawn);
    const bool left = file > 0 && position.board[make_square(file - 1, pushed_rank)] == taker;
    const bool right = file < last_file && position.board[make_square(file + 1, pushed_rank)] == taker;
    return left || right ? polyglot_random[polyglot_en_passant_offset + file] : 0;
}

}  // namespace

u64 polyglot_key(const c_basis_stelling& position) {
    u64 key = pieces_key(position) ^ castling_key(position) ^ en_passant_key(position);
    if (position.side == white) key ^= polyglot_random[polyglot_turn_offset];
    return key;
}
