// check_xboard_game MOVES_ASKED < OUTPUT: reads what the program sent over
// xboard while it was asked MOVES_ASKED times to move, and checks that every
// move is legal in turn from the start position, that nothing but moves and
// results is sent, that no move follows a result and every later result
// repeats it, that the result fits the final position, and that without a
// result every request was answered. Prints what is wrong and exits 1, or
// exits 0.
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string>

#include "board/keuze_lijst.h"

namespace {

// Plays a move in coordinate form (e2e4, e7e8Q or e7e8q: xboard reads both);
// false when it is not legal.
bool play_coordinate_move(c_stelling& position, const std::string& text) {
    if (text.size() < 4) return false;
    const Square from = static_cast<Square>(make_square(text[0] - 'a', text[1] - '1'));
    const Square to = static_cast<Square>(make_square(text[2] - 'a', text[3] - '1'));
    const std::string promotion_letters = "NBRQ";
    c_keuze_lijst legal(&position);
    legal.fill();
    for (const Move& m : legal) {
        if (m.from != from || m.to != to) continue;
        if (m.is_promotion() && (text.size() < 5 || promotion_letters[m.promotion_index()] !=
                                                        std::toupper(static_cast<unsigned char>(text[4]))))
            continue;
        position.make_move(m);
        return true;
    }
    return false;
}

// "1-0", "0-1" or "1/2-1/2", alone or with its reason ("1/2-1/2 {Draw by repetition}").
bool is_result_line(const std::string& line) {
    for (const char* result : {"1-0", "0-1", "1/2-1/2"})
        if (line == result || line.rfind(std::string(result) + " {", 0) == 0) return true;
    return false;
}

int fail(const std::string& what) {
    std::cout << "check_xboard_game: " << what << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: check_xboard_game MOVES_ASKED < OUTPUT");
    const int moves_asked = std::atoi(argv[1]);
    c_stelling position(static_cast<const c_basis_stelling&>(begin_stelling));
    int moves = 0;
    std::string result, line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("move ", 0) == 0) {
            if (!result.empty()) return fail("a move after the end of the game: " + line);
            if (!play_coordinate_move(position, line.substr(5)))
                return fail("illegal move " + std::to_string(moves + 1) + ": " + line);
            ++moves;
        } else if (is_result_line(line)) {
            // Each later "go" claims the same result again.
            if (!result.empty() && line != result) return fail("a different result: " + line + " after " + result);
            result = line;
        } else {
            return fail("unexpected line: " + line);
        }
    }
    c_keuze_lijst legal(&position);
    legal.fill();
    if (result.empty()) {
        if (moves != moves_asked) return fail(std::to_string(moves) + " moves for " + argv[1] + " requests");
        if (legal.count == 0) return fail("the game is over but no result was sent");
    } else if (result.find('{') != std::string::npos) {
        // Repetition, fifty moves or bare material: a draw with legal moves left.
        if (result.rfind("1/2-1/2 {", 0) != 0) return fail("a result with a reason that is no draw: " + result);
        if (legal.count == 0) return fail("result " + result + " where the game ended on the board");
    } else {
        if (legal.count != 0) return fail("result " + result + " with legal moves left");
        if ((result == "1/2-1/2") != !position.side_in_check()) return fail("result " + result + " does not fit");
    }
    std::cout << moves << " legal moves" << (result.empty() ? "" : ", then " + result) << '\n';
    return 0;
}
