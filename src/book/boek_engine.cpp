// Placeholder until the book lands: an empty book.
#include "book/boek_engine.h"

i32 c_boek_engine::choose_move(Move*, u8&) { return status_no_answer; }
void load_book(const char*) {}
