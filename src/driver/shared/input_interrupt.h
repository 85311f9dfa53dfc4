// Watches the input while the computer searches. Each line that arrives is
// judged once by the front end's rule: most wait their turn in the queue; a
// line that asks for the move now, or that ends or changes the game, ends the
// search; a line the front end answers at once is taken out of the queue.
#pragma once

#include <ostream>

#include "driver/shared/input_lines.h"
#include "search/search_stop.h"

enum class e_line_during_search : u8 {
    wait,      // read after the search, in its turn
    move_now,  // end the search and play its best move; the line is used up
    abandon,   // end the search without a move; the line is read next
    answered,  // the rule has dealt with it; the line is used up
    // For after the search, and so is every line behind it: none of them is
    // judged now, and the end of the input behind them does not count.
    later,
    // The same, and the search ends now with its move: the line stands for
    // the word that should have ended the search before it came.
    later_after_move,
    // The move a search on the opponent's time expected: the search goes on,
    // on the clock; the line is used up.
    ponder_hit,
};

// A search also ends, without its move, when the input has ended or the
// replies can no longer be written: nobody is left to want its answer.
class c_input_interrupt : public c_search_stop {
public:
    c_input_interrupt(c_input_lines& input_lines, const std::ostream& replies) : input(input_lines), out(replies) {}

    e_stop poll() override;

protected:
    virtual e_line_during_search during_search(const char* line) = 0;

private:
    c_input_lines& input;
    const std::ostream& out;
    u64 judged = 0;  // lines before this number have been judged
};
