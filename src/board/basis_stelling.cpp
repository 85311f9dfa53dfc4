#include "board/basis_stelling.h"

const char notation_letters[9] = "? NBRQK!";
const char display_letters[17] = "?^NBRQK!?vnbrqk!";
const char* const label_words[11] = {"WHITE", "BLACK", "result", "position", "game",  "illegal",
                                     "left",  "line",  "lines",  "level",    "length"};
const char* const result_texts[4] = {"1-0", "0-1", "1/2-1/2", "*"};

const c_begin_stelling begin_stelling;

void c_basis_stelling::clear() {
    for (auto& p : board) p = empty;
    moved = empty_bitbord;
    en_passant = no_square;
    side = white;
}

namespace {
constexpr u8 back_rank[8] = {rook, knight, bishop, queen, king, bishop, knight, rook};
constexpr int home_rank[2] = {0, 7};
constexpr int pawn_home_rank[2] = {1, 6};
}  // namespace

bool is_home_square(Color c, u8 type, Square sq) {
    if (type == pawn) return rank_of(sq) == pawn_home_rank[c & 1];
    return rank_of(sq) == home_rank[c & 1] && back_rank[file_of(sq)] == type;
}

c_begin_stelling::c_begin_stelling() {
    for (int f = 0; f < 8; ++f) {
        board[make_square(f, 0)] = make_piece(white, back_rank[f]);
        board[make_square(f, 1)] = make_piece(white, pawn);
        board[make_square(f, 6)] = make_piece(black, pawn);
        board[make_square(f, 7)] = make_piece(black, back_rank[f]);
    }
}

c_basis_stelling mirror_colours(const c_basis_stelling& state) {
    constexpr int flip_rank = 56;
    constexpr Piece flip_color = 8;
    c_basis_stelling out;
    for (int s = 0; s < 64; ++s) {
        const Piece p = state.board[s];
        out.board[s ^ flip_rank] = p == empty ? empty : static_cast<Piece>(p ^ flip_color);
        if (state.moved.has(s)) out.moved.insert(s ^ flip_rank);
    }
    out.en_passant = state.en_passant == no_square ? no_square : static_cast<Square>(state.en_passant ^ flip_rank);
    out.side = state.side ^ 1;
    return out;
}
