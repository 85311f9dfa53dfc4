// The player that answers from the opening book.
#pragma once

#include "driver/engine.h"

class c_boek_engine : public c_engine {
public:
    explicit c_boek_engine(const c_notatie& game) : c_engine(game) {}
    i32 choose_move(Move* replies, u8& count) override;
};

// Fills the book from the named file; a faulty file leaves it empty. Prints nothing.
void load_book(const char* file_name);
