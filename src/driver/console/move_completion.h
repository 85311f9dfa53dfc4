// What Tab offers at the console: the legal moves of the position written in
// the form being typed, and the console's words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/types.h"

// Every text that begins with typed: the moves in short algebraic form when
// any fits, else in the long and coordinate forms; English piece letters, or
// Dutch ones when typed begins with one; castling with zeros when typed
// begins with one. Then the words. Each text once, in the moves' order.
std::vector<std::string> console_completions(const Move* legal, int count, std::string_view typed);
