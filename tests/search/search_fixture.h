// Shared set-up for the search tests: engines on FEN positions, captured
// console output and saved settings.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "board/fen.h"
#include "support/test_front_end.h"
#include "search/zwerk_engine.h"

inline c_notatie game_from_fen(const std::string& fen) {
    c_basis_stelling state;
    std::string error;
    EXPECT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
    // A pawn away from its first rank has moved, as taking back an en-passant
    // capture or a promotion assumes.
    for (int sq = 0; sq < 64; ++sq)
        if (type_of(state.board[sq]) == pawn && rank_of(sq) != (color_of(state.board[sq]) == white ? 1 : 6))
            state.moved.insert(sq);
    c_notatie game;
    game.set_start(state);
    return game;
}

// The search player is large; like the controller, tests put it on the heap.
inline std::unique_ptr<c_zwerk_engine> engine_on(const c_notatie& game) {
    return std::make_unique<c_zwerk_engine>(game, test_output, &test_clock);
}
inline std::unique_ptr<c_zwerk_engine> engine_on(const std::string& fen) { return engine_on(game_from_fen(fen)); }

// Plays coordinate moves ("g1f3") on a game record from its start.
inline void append_moves(c_notatie& game, std::initializer_list<const char*> moves) {
    c_stelling position(static_cast<const c_basis_stelling&>(game));
    for (int j = 0; j < game.count; ++j) position.make_move(game.moves[j]);
    for (const char* text : moves) {
        const Square from = static_cast<Square>(make_square(text[0] - 'a', text[1] - '1'));
        const Square to = static_cast<Square>(make_square(text[2] - 'a', text[3] - '1'));
        const Move m = make_move_word(position, from, to);
        ASSERT_TRUE(game.put_move(game.count, m));
        position.make_move(m);
    }
}

// Collects what is written to std::cout while it lives.
class c_captured_output {
   public:
    c_captured_output() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~c_captured_output() { std::cout.rdbuf(saved); }
    std::string str() const { return text.str(); }

   private:
    std::ostringstream text;
    std::streambuf* saved;
};

// Restores the shared settings a test changes.
class c_saved_settings {
   public:
    c_saved_settings() : xboard(test_output.xboard_mode), post(test_output.post_mode), remaining(test_clock.remaining) {}
    ~c_saved_settings() {
        test_output.xboard_mode = xboard;
        test_output.post_mode = post;
        test_clock.remaining = remaining;
    }

   private:
    bool xboard, post;
    i32 remaining;
};

inline Square square_named(const char* text) { return static_cast<Square>(make_square(text[0] - 'a', text[1] - '1')); }
