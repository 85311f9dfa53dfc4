#include "book/boek.h"

s_book_line book_lines[book_capacity];
u16 book_line_count = 0;

void clear_book() {
    for (s_book_line& line : book_lines)
        for (s_book_move& m : line.slot) m.origin = book_empty_origin;
}

int compare_book_lines(const void* a, const void* b) {
    const s_book_line& x = *static_cast<const s_book_line*>(a);
    const s_book_line& y = *static_cast<const s_book_line*>(b);
    for (int k = 0; k < book_slots; ++k) {
        int difference = book_key(x.slot[k]) - book_key(y.slot[k]);
        if (difference != 0) return difference;
    }
    return 0;
}

namespace {

u16 key_at(u16 line, int ply) { return book_key(book_lines[line].slot[ply]); }

// First line of lo..hi whose key at ply is not below key (hi + 1 when none).
u16 first_not_below(u16 lo, u16 hi, int ply, u16 key) {
    int a = lo, b = hi + 1;
    while (a < b) {
        int m = (a + b) / 2;
        if (key_at(static_cast<u16>(m), ply) < key)
            a = m + 1;
        else
            b = m;
    }
    return static_cast<u16>(a);
}

// Last line of lo..hi whose key at ply is not above key (lo - 1 when none).
int last_not_above(u16 lo, u16 hi, int ply, u16 key) {
    int a = lo, b = hi + 1;
    while (a < b) {
        int m = (a + b) / 2;
        if (key_at(static_cast<u16>(m), ply) <= key)
            a = m + 1;
        else
            b = m;
    }
    return a - 1;
}

}  // namespace

bool book_narrow(u16& lo, u16& hi, int ply, u8 origin, u8 destination) {
    if (book_line_count == 0 || hi < lo || hi >= book_line_count || ply < 0 || ply >= book_slots) return false;
    if (ply == 0) {
        lo = 0;
        hi = static_cast<u16>(book_line_count - 1);
    }
    const u16 key = book_key(origin, destination);
    const u16 first = first_not_below(lo, hi, ply, key);
    if (first > hi || key_at(first, ply) != key) return false;
    lo = first;
    hi = static_cast<u16>(last_not_above(first, hi, ply, key));
    return true;
}
