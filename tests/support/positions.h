// Positions and moves for tests: squares by name, positions and games from
// FEN, the colour-mirrored position, legal moves by their squares, and the
// first difference between two board states.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "board/basis_stelling.h"
#include "board/fen.h"
#include "board/keuze_lijst.h"
#include "game/game_record.h"
#include "notation/print.h"

// "e4" -> its square.
constexpr Square square_named(std::string_view name) {
    return static_cast<Square>(make_square(name[0] - 'a', name[1] - '1'));
}

// "a1 b3 ..." in ascending order.
inline std::string squares_text(c_bitbord set) {
    std::string text;
    u8 s;
    while (set.pop_first(s)) {
        if (!text.empty()) text += ' ';
        text += square_text(s);
    }
    return text;
}

// Fails the test when the FEN cannot be read.
inline c_basis_stelling state_from_fen(const std::string& fen) {
    c_basis_stelling state;
    std::string error;
    EXPECT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
    return state;
}

inline c_stelling position_from_fen(const std::string& fen) { return c_stelling(state_from_fen(fen)); }

// A game starting from the position. A pawn away from its first rank has
// moved, as taking back an en-passant capture or a promotion assumes.
inline c_notatie game_from_fen(const std::string& fen) {
    c_basis_stelling state = state_from_fen(fen);
    for (int sq = 0; sq < square_count; ++sq)
        if (type_of(state.board[sq]) == pawn && rank_of(sq) != (color_of(state.board[sq]) == white ? 1 : 6))
            state.moved.insert(sq);
    c_notatie game;
    game.set_start(state);
    return game;
}

// Ranks mirrored, colours and the side to move swapped, as a position.
inline c_stelling colour_mirror(const c_basis_stelling& pos) { return c_stelling(mirror_colours(pos)); }

// The legal move of the position between two squares ("e2e4"); a pawn reaching
// the last rank promotes to a queen. Fails the test when there is none.
inline Move legal_move(c_stelling& position, std::string_view squares) {
    c_keuze_lijst list(&position);
    list.fill();
    const Square from = square_named(squares.substr(0, 2)), to = square_named(squares.substr(2, 2));
    for (const Move& m : list)
        if (m.from == from && m.to == to && (!m.is_promotion() || m.promoted_type() == queen)) return m;
    ADD_FAILURE() << "no legal move " << squares;
    return Move{};
}

// The same for a position seen through a const view (the controller's game).
inline Move legal_move(const c_stelling& position, std::string_view squares) {
    c_stelling copy(position);
    return legal_move(copy, squares);
}

// The move is among the legal moves of the position (same squares and promotion).
inline bool is_legal_move(const c_stelling& position, const Move& m) {
    c_stelling copy(position);
    c_keuze_lijst legal(&copy);
    legal.fill();
    for (const Move& l : legal)
        if (l.from == m.from && l.to == m.to && l.promotion_index() == m.promotion_index()) return true;
    return false;
}

// Plays moves by their squares ("g1f3") on a game record after its moves.
inline void append_moves(c_notatie& game, std::initializer_list<const char*> moves) {
    c_stelling position(static_cast<const c_basis_stelling&>(game));
    for (int j = 0; j < game.count; ++j) position.make_move(game.moves[j]);
    for (const char* text : moves) {
        const Move m = legal_move(position, text);
        ASSERT_TRUE(game.put_move(game.count, m)) << text;
        position.make_move(m);
    }
}

// The first board-state field in which two positions differ; "" when none does.
inline std::string state_difference(const c_basis_stelling& a, const c_basis_stelling& b) {
    for (int s = 0; s < square_count; ++s)
        if (a.board[s] != b.board[s]) return "board " + square_text(s);
    if (!(a.moved == b.moved)) return "moved " + squares_text(a.moved) + " / " + squares_text(b.moved);
    if (a.en_passant != b.en_passant) return "en_passant";
    if (a.side != b.side) return "side";
    return "";
}
