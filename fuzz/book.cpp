// The opening book: any text the loader accepts gives a book whose moves the
// book player offers are legal in the game.
#include <sstream>

#include "book/boek.h"
#include "book/boek_engine.h"
#include "book/boek_lezer.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(input_text(data, size));
    int faulty_line = 0;
    if (!load_book_text(in, &faulty_line)) return 0;
    require(book_line_count < book_capacity, "the book's size");
    // Follow the book from the start for a few moves.
    c_partij game;
    for (int ply = 0; ply < book_max_plies; ++ply) {
        c_boek_engine player(game, silent_output);
        Move replies[1];
        u8 count = 1;
        if (player.choose_move(replies, count) == status_no_answer) break;
        require(count == 1 && game.play_legal(replies[0]) == e_play_outcome::played, "a book move plays");
    }
    return 0;
}
