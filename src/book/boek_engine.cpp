#include "book/boek_engine.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <ostream>

#include "book/boek.h"
#include "notation/print.h"

namespace {

constexpr int max_candidates = 10;
constexpr int max_avoided = 20;

// The distinct next moves of a range of lines: those to choose from and
// those only to follow.
struct s_book_choices {
    s_book_move candidates[max_candidates];
    s_book_move avoided[max_avoided];
    int candidate_count = 0;
    int avoided_count = 0;
};

bool same_move(const s_book_move& a, const s_book_move& b) { return book_key(a) == book_key(b); }

// Adds m unless the list is full or m was the move added last (equal moves of
// a sorted range stand together, so each is listed once).
template <std::size_t N>
void add_distinct(s_book_move (&list)[N], int& count, const s_book_move& m) {
    if (count == std::ssize(list) || (count > 0 && same_move(list[count - 1], m))) return;
    list[count++] = m;
}

s_book_choices collect_choices(u16 lo, u16 hi, int ply) {
    s_book_choices choices;
    for (int line = lo; line <= hi; ++line) {
        const s_book_move& m = book_lines[line].slot[ply];
        if (m.empty()) continue;
        if (m.avoid())
            add_distinct(choices.avoided, choices.avoided_count, m);
        else
            add_distinct(choices.candidates, choices.candidate_count, m);
    }
    return choices;
}

// Narrows the whole book to the lines that hold the game's moves, showing
// each step on the console; false when the game has left the book.
bool follow_game(const c_notatie& record, u16& lo, u16& hi, std::ostream& os) {
    for (int i = 0; i < record.count; ++i) {
        const Move& m = record.moves[i];
        print_column(os << std::endl << i << ' ', m);
        if (!book_narrow(lo, hi, i, m.from, m.to)) {
            os << std::flush;
            return false;
        }
        os << " [" << lo << ", " << hi << "]";
    }
    return true;
}

void show_choices(const s_book_choices& choices, std::ostream& os) {
    os << std::endl;
    for (int i = 0; i < choices.candidate_count; ++i) {
        const s_book_move& m = choices.candidates[i];
        print_square(print_square(os, m.from()), m.destination) << "  ";
    }
    for (int i = 0; i < choices.avoided_count; ++i) {
        const s_book_move& m = choices.avoided[i];
        print_square(print_square(os, m.from()), m.destination) << "* ";
    }
    os << std::flush;
}

// The next value of the process's generator in 0 .. book_random_max; the
// generator's own range is wider on many systems.
int book_random() { return std::rand() % (book_random_max + 1); }

}  // namespace

e_status c_boek_engine::choose_move(Move* replies, u8& count) {
    // A reply array without room gets no answer rather than an overrun.
    if (record.count >= book_slots || book_line_count == 0 || count == 0) return status_no_answer;
    u16 lo = 0, hi = static_cast<u16>(book_line_count - 1);
    if (!follow_game(record, lo, hi, output.console_or_silent())) return status_no_answer;
    const s_book_choices choices = collect_choices(lo, hi, record.count);
    if (choices.candidate_count == 0) return status_no_answer;

    auto game = std::make_unique<c_partij>();
    game->load_record(record);
    show_choices(choices, output.console_or_silent());

    const int j = choices.candidate_count;
    const int k = j == 1 ? 0 : pick_book_index(book_random(), j);  // a single move costs no draw
    if (!game->find_move(exact_parsed_move(choices.candidates[k]), replies[0])) return status_no_answer;
    count = 1;
    return status_settled;
}
