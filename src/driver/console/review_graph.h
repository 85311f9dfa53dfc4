// The evaluation graph of a reviewed game: an SVG picture for a file, and a
// compact text picture for the console. Both clip the evaluation at ten
// pawns either way and mark the moves the review classed.
#pragma once

#include <ostream>
#include <string>

#include "control/game_review.h"

constexpr int graph_clip_pawns = 10;

// The picture's title, for example "Anderssen - Kieseritzky, 1-0".
std::ostream& write_svg_graph(std::ostream& os, const s_game_review& review, const std::string& title);
// Eight rows, the moves across, the classed moves marked under them.
std::ostream& write_text_graph(std::ostream& os, const s_game_review& review);
