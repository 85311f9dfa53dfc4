// Move text to moves: the text is read backwards into a ParsedMove without
// a board, which is then matched against the legal moves.
//
// Every byte is an ordinary character here: a byte 255 (or any other byte
// outside the classes below) simply belongs to no class, so it is never
// mistaken for the start of the text and never indexes a table.
#include "notation/parse.h"

#include <cstring>

namespace {

// The character at the read position, or -1 at the start of the text.
int peek(const ParseBuffer& b) { return b.pos >= 0 ? static_cast<unsigned char>(b.text[b.pos]) : -1; }

bool skip_check_mark(ParseBuffer& b) {
    int c = peek(b);
    if (c == '#' || c == '*' || c == '+' || c == '=') {
        --b.pos;
        return true;
    }
    return false;
}

bool skip_separator(ParseBuffer& b) {
    int c = peek(b);
    if (c == '-' || c == ':' || c == 'X' || c == 'x') {
        --b.pos;
        return true;
    }
    return false;
}

u8 promotion_type(int c) {
    switch (c) {
        case 'B':
        case 'L':
        case 'l':
            return bishop;
        case 'D':
        case 'Q':
        case 'q':
            return queen;
        case 'N':
        case 'P':
        case 'n':
        case 'p':
            return knight;
        case 'R':
        case 'T':
        case 'r':
        case 't':
            return rook;
        default:
            return 0;
    }
}

// Promotion letter: the piece type, or 0 when none.
u8 read_promotion(ParseBuffer& b) {
    u8 type = promotion_type(peek(b));
    if (type) --b.pos;
    return type;
}

// Piece letter: the promotion letters plus K/k; 0 when none.
u8 read_piece(ParseBuffer& b) {
    int c = peek(b);
    u8 type = (c == 'K' || c == 'k') ? king : promotion_type(c);
    if (type) --b.pos;
    return type;
}

// Rank 0..7, or -1 when none.
int read_rank(ParseBuffer& b) {
    int c = peek(b);
    if (c < '1' || c > '8') return -1;
    --b.pos;
    return c - '1';
}

// File 0..7, or -1 when none.
int read_file(ParseBuffer& b) {
    int c = peek(b);
    if (c < 'a' || c > 'h') return -1;
    --b.pos;
    return c - 'a';
}

// A rank digit and, before it, a file letter; nothing is taken unless both are there.
bool read_square(ParseBuffer& b, Square& sq) {
    i8 start = b.pos;
    int rank = read_rank(b);
    if (rank < 0) return false;
    int file = read_file(b);
    if (file < 0) {
        b.pos = start;
        return false;
    }
    sq = static_cast<Square>(make_square(file, rank));
    return true;
}

bool castling_letter(char c) { return c == '0' || c == 'O' || c == 'o'; }

// Byte 39 is cleared and the read position put on the last character.
void start_backward(ParseBuffer& b) {
    b.text[sizeof b.text - 1] = 0;
    b.pos = static_cast<i8>(static_cast<int>(std::strlen(b.text)) - 1);
}

}  // namespace

void set_parse_text(ParseBuffer& buffer, const char* text) {
    unsigned n = 0;
    while (n < sizeof buffer.text && text[n]) {
        buffer.text[n] = text[n];
        ++n;
    }
    if (n < sizeof buffer.text) buffer.text[n] = 0;
    buffer.pos = 0;
}

int parse_move(ParseBuffer& b, ParsedMove& out) {
    out.castling = 0;
    b.text[sizeof b.text - 1] = 0;

    if (castling_letter(b.text[0])) {
        int count = 1;
        for (int i = 1; b.text[i]; ++i) {
            if (castling_letter(b.text[i]))
                ++count;
            else if (b.text[i] != '-')
                break;
        }
        if (count == 2)
            out.castling = 1;
        else if (count == 3)
            out.castling = 2;
        else
            return -1;
        return 0;
    }

    start_backward(b);
    skip_check_mark(b);
    u8 promotion = read_promotion(b);
    if (promotion) {
        out.promotion = promotion;
        skip_check_mark(b);
    } else {
        out.promotion = no_promotion;
    }
    skip_separator(b);
    if (!read_square(b, out.destination)) return -1;
    skip_separator(b);

    out.origin_mask = 0;
    out.origin_bits = 0;
    int rank = read_rank(b);
    if (rank >= 0) {
        out.origin_mask |= 0x38;
        out.origin_bits |= static_cast<u8>(rank * 8);
    }
    int file = read_file(b);
    if (file >= 0) {
        out.origin_mask |= 0x07;
        out.origin_bits |= static_cast<u8>(file);
    }

    u8 piece = read_piece(b);
    if (piece)
        out.piece = piece;
    else
        out.piece = out.origin_mask == 0x3F ? any_piece : pawn;
    return 0;
}

int parse_placement(ParseBuffer& b, u8& type, Square& square) {
    start_backward(b);
    if (!read_square(b, square)) return -1;
    u8 piece = read_piece(b);
    if (b.pos >= 0) return -1;
    type = piece ? piece : pawn;
    return 0;
}

namespace {

bool fits(const Move& m, const ParsedMove& p) {
    switch (p.castling) {
        case 1:
            return m.is_castling() && m.to > m.from;
        case 2:
            return m.is_castling() && m.to < m.from;
        case 0:
            break;
        default:
            return false;
    }
    // Castling may also be written as the king taking its own rook, as Chess960 has it.
    const bool onto_rook = m.is_castling() && castling_squares(m).rook_from == p.destination;
    if (m.to != p.destination && !onto_rook) return false;
    bool origin = (m.moving_type() == p.piece && (m.from & p.origin_mask) == (p.origin_bits & p.origin_mask)) ||
                  (p.piece == any_piece && m.from == p.origin_bits);
    if (!origin) return false;
    return !m.is_promotion() || (m.promotion_index() == 3 && p.promotion == no_promotion) ||
           m.promoted_type() == p.promotion;
}

}  // namespace

bool match_move(const Move* moves, int count, const ParsedMove& parsed, int& index) {
    int found = 0, last = -1;
    for (int i = 0; i < count; ++i)
        if (fits(moves[i], parsed)) {
            ++found;
            last = i;
        }
    if (found != 1) return false;
    index = last;
    return true;
}
