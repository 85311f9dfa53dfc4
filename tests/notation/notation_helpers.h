// Positions and legal-move lists for the notation tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "board/keuze_lijst.h"
#include "notation/parse.h"
#include "notation/print.h"
#include "support/positions.h"

namespace notation_test {

constexpr const char* start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A position with its filled legal-move list.
struct Position {
    c_stelling position;
    std::unique_ptr<c_keuze_lijst> list;

    explicit Position(const std::string& fen) : position(position_from_fen(fen)) {
        list = std::make_unique<c_keuze_lijst>(&position);
        list->fill();
    }
    // The legal move from -> to (promotion index when given); fails the test when absent.
    Move find(const char* from, const char* to, int promotion_index = -1) const {
        for (const Move& m : *list)
            if (m.from == square_named(from) && m.to == square_named(to) &&
                (promotion_index < 0 || !m.is_promotion() || m.promotion_index() == promotion_index))
                return m;
        ADD_FAILURE() << "no legal move " << from << to;
        return Move{};
    }
};

template <typename F>
std::string printed(F f) {
    std::ostringstream os;
    f(os);
    return os.str();
}

}  // namespace notation_test
