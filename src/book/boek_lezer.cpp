#include "book/boek_lezer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "book/boek.h"
#include "game/game_record.h"

namespace {

constexpr int max_line_length = 99;
constexpr int field_width = 5;
constexpr char comment_mark = '#';
constexpr char ditto_mark = '.';
constexpr char avoid_mark = '*';

constexpr int field_start(int ply) { return 2 + 12 * (ply / 2) + 5 * (ply % 2); }

// One line of the file with its end of line removed; false at the end of the
// file. Only the first 99 characters are kept: the rest of a longer line is
// dropped rather than read as a line of its own, so a long comment stays a
// comment, and a book line that long always has a 16th field and is refused.
// A carriage return before the newline is dropped too, so that files saved
// with DOS line ends read the same.
bool read_text_line(std::istream& in, char (&text)[max_line_length + 1], int& length) {
    length = 0;
    int c = in.get();
    if (c == std::char_traits<char>::eof()) return false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = in.get())
        if (length < max_line_length) text[length++] = static_cast<char>(c);
    if (length > 0 && text[length - 1] == '\r') --length;
    text[length] = 0;
    return true;
}

// The move written in a field: the text is cut after its last character that
// is not a blank or '*' (the first character always stays), and a '*' in the
// cut part marks the move to be avoided.
bool parse_field(const char* field, int width, ParsedMove& parsed, bool& avoid) {
    char text[field_width + 1] = {};
    std::memcpy(text, field, static_cast<size_t>(width));
    avoid = false;
    int last = field_width - 1;
    for (; last > 0; --last) {
        if (text[last] == avoid_mark)
            avoid = true;
        else if (text[last] != ' ' && text[last] != 0)
            break;
    }
    text[last + 1] = 0;
    ParseBuffer buffer;
    set_parse_text(buffer, text);
    return parse_move(buffer, parsed) == 0;
}

// Reads the book into a table of its own, so that a faulty file never
// disturbs the book in use.
class c_boek_lezer {
public:
    s_book_line lines[book_capacity];
    u16 count = 0;

    // Stores the plies of one text line; false rejects the whole book.
    bool read_line(const char* text, int length) {
        game.reset();
        bool ditto_allowed = true;
        for (int ply = 0;; ++ply) {
            const int start = field_start(ply);
            if (start >= length) {
                if (ply == 0) return true;  // too short to hold a move: skipped
                return ++count < book_capacity;
            }
            if (ply == book_max_plies) return false;
            const int width = std::min(field_width, length - start);
            if (!read_ply(text + start, width, ply, ditto_allowed)) return false;
        }
    }

private:
    c_partij game;

    bool read_ply(const char* field, int width, int ply, bool& ditto_allowed) {
        ParsedMove parsed;
        bool avoid;
        if (field[0] == ditto_mark) {
            if (count == 0 || !ditto_allowed) return false;
            const s_book_move& above = lines[count - 1].slot[ply];
            if (above.empty()) return false;  // the line above is shorter: nothing to repeat
            parsed = exact_parsed_move(above);
            avoid = above.avoid();
        } else {
            if (!parse_field(field, width, parsed, avoid)) return false;
            ditto_allowed = false;
        }
        Move m;
        if (!game.find_move(parsed, m)) return false;
        lines[count].slot[ply] = s_book_move{static_cast<u8>(m.from | (avoid ? book_avoid_bit : 0)), m.to};
        return game.play_legal(m) == e_play_outcome::played;
    }
};

// The number of the first faulty text line, or 0 when every line was read.
int read_book_file(std::istream& in, c_boek_lezer& reader) {
    char text[max_line_length + 1];
    int length;
    for (int line_number = 1; read_text_line(in, text, length); ++line_number) {
        if (length == 0 || text[0] == comment_mark) continue;
        if (!reader.read_line(text, length)) return line_number;
    }
    return 0;
}

}  // namespace

bool load_book(const char* file_name, int* faulty_line) {
    if (faulty_line) *faulty_line = 0;
    std::ifstream in(file_name, std::ios::binary);
    if (!in) return false;
    return load_book_text(in, faulty_line);
}

bool load_book_text(std::istream& in, int* faulty_line) {
    if (faulty_line) *faulty_line = 0;
    auto reader = std::make_unique<c_boek_lezer>();
    const int faulty = read_book_file(in, *reader);
    if (faulty_line) *faulty_line = faulty;
    if (faulty != 0 || in.bad()) return false;
    clear_book();
    std::copy_n(reader->lines, reader->count, book_lines);
    book_line_count = reader->count;
    if (book_line_count >= 2) std::qsort(book_lines, book_line_count, sizeof(s_book_line), compare_book_lines);
    return true;
}
