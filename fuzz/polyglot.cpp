// Polyglot books: any bytes are read without harm, as a book or refused, and
// the moves a book offers in the start position are legal there. The bytes
// are read twice: as they come (mostly refused: keys out of order), and with
// every key made the start position's, so that their moves and weights are
// what the reader and the choice see.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "book/polyglot_choice.h"
#include "book/polyglot_key.h"
#include "fuzz/fuzz_support.h"

namespace {

// The scratch file the bytes are written to, removed at the end of the run.
struct s_scratch_book {
    std::string name = "/tmp/pawnstorm_fuzz_polyglot_" + std::to_string(::getpid()) + ".bin";
    ~s_scratch_book() { std::remove(name.c_str()); }
};

const std::string& book_file() {
    static const s_scratch_book scratch;
    return scratch.name;
}

// The start position's candidates in the book the bytes make; each is legal there.
void check_start_candidates(const std::string& bytes) {
    std::ofstream(book_file(), std::ios::binary | std::ios::trunc) << bytes;
    c_polyglot_book book;
    if (book.open(book_file()) != e_book_fault::none) return;
    require(bytes.size() % polyglot_entry_bytes == 0 && !bytes.empty(), "a book is whole entries");
    c_partij game;
    s_book_candidates found;
    require(polyglot_candidates(book, game, found) == e_book_fault::none, "an open book is read");
    for (int i = 0; i < found.count; ++i) {
        Move m = found.candidate[i].move;
        c_partij copy;
        require(copy.play_legal(m) == e_play_outcome::played, "a book move is legal");
    }
    const u64 total = found.total();
    for (const bool best : {true, false}) {
        const int chosen = pick_polyglot_candidate(found, best, total > 0 ? total - 1 : 0);
        require(chosen < found.count && (chosen >= 0) == (total > 0), "a move is chosen when one has a weight");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes = input_text(data, size);
    check_start_candidates(bytes);
    const u64 start_key = polyglot_key(c_partij().position);
    for (std::size_t entry = 0; entry + polyglot_entry_bytes <= bytes.size(); entry += polyglot_entry_bytes)
        for (int i = 0; i < 8; ++i)
            bytes[entry + static_cast<std::size_t>(i)] = static_cast<char>(start_key >> (56 - 8 * i));
    check_start_candidates(bytes);
    return 0;
}
