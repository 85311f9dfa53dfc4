// The move a Polyglot book offers in a game's position: its entries turned
// into legal moves (an entry that is no legal move there is passed over),
// then the one with the greatest weight, or one drawn with chances in
// proportion to the weights. An entry of weight 0 is never chosen.
#pragma once

#include <ostream>
#include <string>

#include "book/polyglot_book.h"
#include "game/game_record.h"

// The Polyglot book chosen: its file (empty: none), and whether it plays its
// best move or draws one by the weights.
struct s_book_choice {
    std::string file;
    bool best_move = false;

    bool operator==(const s_book_choice&) const = default;
};

// A book move as the format writes it:
//
//   bits 0-5   to square (a1 = 0 .. h8 = 63, as ours)
//   bits 6-11  from square
//   bits 12-14 promotion: 0 none, 1 knight, 2 bishop, 3 rook, 4 queen
//
// Castling is written as the king taking its own rook: e1h1 for our e1g1.
constexpr Square polyglot_to(u16 move) { return move & 63; }
constexpr Square polyglot_from(u16 move) { return (move >> 6) & 63; }
constexpr u8 polyglot_promotion(u16 move) { return (move >> 12) & 7; }

// The legal move of the position that the book's move stands for; false when none.
bool polyglot_legal_move(const c_partij& game, u16 book_move, Move& m);

struct s_book_candidate {
    Move move;
    u16 weight = 0;
};

struct s_book_candidates {
    s_book_candidate candidate[polyglot_max_entries];
    int count = 0;
    // The sum of the weights.
    u64 total() const;
};

// The legal moves the book offers in the game's position, in the book's order.
e_book_fault polyglot_candidates(c_polyglot_book& book, const c_partij& game, s_book_candidates& found);

// The candidate with the greatest weight (the first of equals), or for a
// weighted choice the one whose share of the weights holds draw, a number in
// 0 .. total - 1; -1 when no candidate has a weight.
int pick_polyglot_candidate(const s_book_candidates& found, bool best, u64 draw);
// A number in 0 .. total - 1 (total at least 1) from the process's generator,
// which a test seeds to fix the choice.
u64 polyglot_draw(u64 total);

// "e2e4 (120)  d2d4 (80)": the candidates as the console shows a book's choices.
void show_polyglot_candidates(std::ostream& os, const s_book_candidates& found);
