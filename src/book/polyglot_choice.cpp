#include "book/polyglot_choice.h"

#include <cstdlib>

#include "book/polyglot_key.h"
#include "notation/print.h"

namespace {

// The king's castling move for a book move of the king onto its own rook's
// corner; any other move as it is.
Square castling_target(const c_partij& game, Square from, Square to) {
    const c_stelling& pos = game.position;
    const Square home = pos.side == white ? sq_e1 : sq_e8;
    if (from != home || pos.board[from] != make_piece(pos.side, king)) return to;
    if (to == home + 3) return static_cast<Square>(home + 2);
    if (to == home - 4) return static_cast<Square>(home - 2);
    return to;
}

}  // namespace

bool polyglot_legal_move(const c_partij& game, u16 book_move, Move& m) {
    const Square from = polyglot_from(book_move);
    const Square to = castling_target(game, from, polyglot_to(book_move));
    const u8 promotion = polyglot_promotion(book_move);
    for (const Move& legal : game.legal_moves) {
        if (legal.from != from || legal.to != to) continue;
        // A promotion needs its piece, named as the format numbers them from the knight.
        const bool fits =
            legal.is_promotion() ? promotion != 0 && legal.promoted_type() == promotion + 1 : promotion == 0;
        if (!fits) continue;
        m = legal;
        return true;
    }
    return false;
}

u64 s_book_candidates::total() const {
    u64 sum = 0;
    for (int i = 0; i < count; ++i) sum += candidate[i].weight;
    return sum;
}

e_book_fault polyglot_candidates(c_polyglot_book& book, const c_partij& game, s_book_candidates& found) {
    found.count = 0;
    s_polyglot_entries entries;
    const e_book_fault fault = book.find(polyglot_key(game.position), entries);
    for (int i = 0; i < entries.count; ++i) {
        s_book_candidate& next = found.candidate[found.count];
        if (!polyglot_legal_move(game, entries.entry[i].move, next.move)) continue;
        next.weight = entries.entry[i].weight;
        ++found.count;
    }
    return fault;
}

int pick_polyglot_candidate(const s_book_candidates& found, bool best, u64 draw) {
    int chosen = -1;
    for (int i = 0; i < found.count; ++i) {
        const u16 weight = found.candidate[i].weight;
        if (weight == 0) continue;
        if (best) {
            if (chosen < 0 || weight > found.candidate[chosen].weight) chosen = i;
        } else if (draw < weight) {
            return i;
        } else {
            draw -= weight;
        }
    }
    return chosen;
}

u64 polyglot_draw(u64 total) {
    // The generator's range, wider than any book's sum of weights, scaled down to it.
    return static_cast<u64>(std::rand()) * total / (static_cast<u64>(RAND_MAX) + 1);
}

void show_polyglot_candidates(std::ostream& os, const s_book_candidates& found) {
    os << std::endl;
    for (int i = 0; i < found.count; ++i) {
        print_coordinate(os, found.candidate[i].move, e_coordinate_form::plain)
            << " (" << found.candidate[i].weight << ")  ";
    }
    os << std::flush;
}
