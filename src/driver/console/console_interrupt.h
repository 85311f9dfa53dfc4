// Ctrl-C from a person at a terminal. During the computer's turn it ends the
// search: the console returns to its prompt with the game as it was. Anywhere
// else it ends the program, as it always has.
#pragma once

#include "search/search_stop.h"

class c_console_interrupt final : public c_search_stop {
public:
    // Takes over the interrupt signal until the object ends.
    c_console_interrupt();
    ~c_console_interrupt() override;

    // The search ends, with no move wanted, once Ctrl-C has come in the turn.
    e_stop poll() override;

    // Brackets the computer's turn; the end tells whether Ctrl-C came in it.
    void begin_turn();
    bool end_turn();
};
