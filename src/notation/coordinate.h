// Compact coordinate text of a move (e2e4, e7e8q) for tools and logs.
#pragma once

#include <string>
#include <string_view>

#include "board/types.h"

inline std::string square_text(int sq) {
    return {static_cast<char>('a' + file_of(sq)), static_cast<char>('1' + rank_of(sq))};
}

inline std::string coordinate_text(const Move& m) {
    std::string s = square_text(m.from) + square_text(m.to);
    if (m.is_promotion()) s += "nbrq"[m.promotion_index()];
    return s;
}

// The legal move that coordinate text names exactly: from and to square, and
// for a promotion its lower-case letter (e7e8n); castling is the king's move
// (e1g1). False when none does.
inline bool find_coordinate_move(const Move* legal, int count, std::string_view text, Move& out) {
    if (text.size() != 4 && text.size() != 5) return false;
    for (int i = 0; i < count; ++i) {
        const Move& m = legal[i];
        if (square_text(m.from) != text.substr(0, 2) || square_text(m.to) != text.substr(2, 2)) continue;
        const bool letter_fits = m.is_promotion() ? text.size() == 5 && text[4] == "nbrq"[m.promotion_index()]
                                                  : text.size() == 4;
        if (!letter_fits) continue;
        out = m;
        return true;
    }
    return false;
}
