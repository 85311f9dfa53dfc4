// Search players for the search tests, on the test output and clock.
#pragma once

#include <memory>
#include <string>

#include "search/zwerk_engine.h"
#include "support/output_capture.h"
#include "support/positions.h"
#include "support/test_front_end.h"

// The search player is large; like the controller, tests put it on the heap.
inline std::unique_ptr<c_zwerk_engine> engine_on(const c_notatie& game) {
    return std::make_unique<c_zwerk_engine>(game, test_output, &test_clock);
}
inline std::unique_ptr<c_zwerk_engine> engine_on(const std::string& fen) { return engine_on(game_from_fen(fen)); }
