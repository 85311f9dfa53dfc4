// Games as long as the record holds, for the tests of a full record.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/interactie.h"
#include "notation/print.h"
#include "support/positions.h"

// A legal game of half_moves half-moves (500 fill the record) that no draw
// rule ends. No position comes twice, and a pawn steps forward before the fifty-move count runs out; the
// other moves are the first quiet ones in move order that give no check.
inline void play_long_game(c_partij& game, int half_moves) {
    constexpr int quiet_moves_before_a_pawn = 90;
    std::set<std::string> seen{fen_text(game.position)};
    int quiet = 0;
    while (game.count < half_moves) {
        const bool pawn_due = quiet >= quiet_moves_before_a_pawn;
        const std::vector<Move> moves(game.legal_moves.moves, game.legal_moves.moves + game.legal_moves.count);
        bool played = false;
        for (Move m : moves) {
            if (m.is_capture() || (m.moving_type() == pawn) != pawn_due) continue;
            EXPECT_EQ(game.play_legal(m), e_play_outcome::played);
            if (!game.position.side_in_check() && seen.insert(fen_text(game.position)).second) {
                played = true;
                break;
            }
            game.undo();
        }
        if (!played) {
            ADD_FAILURE() << "the fixture's walk is stuck after " << game.count << " half-moves";
            break;
        }
        quiet = pawn_due ? 0 : quiet + 1;
    }
}

inline void load_long_game(c_interactie& controller, int half_moves = c_notatie::max_moves) {
    c_partij game;
    play_long_game(game, half_moves);
    controller.load_game(game, result_none);
}

inline std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
