// Compact coordinate text of a move (e2e4, e7e8q) for tools and logs.
#pragma once

#include <string>

#include "board/types.h"

inline std::string square_text(int sq) {
    return {static_cast<char>('a' + file_of(sq)), static_cast<char>('1' + rank_of(sq))};
}

inline std::string coordinate_text(const Move& m) {
    std::string s = square_text(m.from) + square_text(m.to);
    if (m.is_promotion()) s += "nbrq"[m.promotion_index()];
    return s;
}
