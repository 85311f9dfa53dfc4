// Every printed form of squares, moves, clocks, positions and the board,
// and the rule that decides when a move must name its origin file or rank.
#include "notation/print.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

char file_letter(Square sq) { return static_cast<char>('a' + file_of(sq)); }
char rank_digit(Square sq) { return static_cast<char>('1' + rank_of(sq)); }

bool kingside(const Move& m) { return m.to > m.from; }

// "#" for mate, "+" for any other check; nothing when the move does not check.
std::ostream& print_check(std::ostream& os, const Move& m) {
    if (m.gives_check()) os << ((m.flags & flag_no_reply) ? '#' : '+');
    return os;
}

}  // namespace

std::ostream& print_square(std::ostream& os, Square sq) { return os << file_letter(sq) << rank_digit(sq); }

std::ostream& print_long(std::ostream& os, const Move& m) {
    // A castling move still shows its check mark, as in the other forms.
    if (m.is_castling()) return print_check(os << (kingside(m) ? "   O-O" : "  O-O-O"), m);
    os << notation_letters[m.moving_type()];
    print_square(os, m.from) << (m.is_capture() ? 'x' : '-');
    print_square(os, m.to);
    if (m.is_promotion()) os << notation_letters[m.promoted_type()];
    return print_check(os, m);
}

std::ostream& print_column(std::ostream& os, const Move& m) {
    if (m.is_castling()) {
        os << (kingside(m) ? " OO" : "OOO");
    } else if (m.moving_type() == pawn) {
        os << (m.is_capture() ? file_letter(m.from) : ' ');
        print_square(os, m.to);
    } else {
        os << notation_letters[m.moving_type()];
        if (m.flags & flag_show_file) return print_square(os << file_letter(m.from), m.to);
        if (m.flags & flag_show_rank) return print_square(os << rank_digit(m.from), m.to);
        print_square(os, m.to);
    }
    if (m.is_promotion()) return os << notation_letters[m.promoted_type()];
    if (m.gives_check()) return print_check(os, m);
    return os << (m.is_capture() ? ':' : ' ');
}

std::ostream& print_short(std::ostream& os, const Move& m, const char* letters) {
    if (m.is_castling()) {
        os << (kingside(m) ? "O-O" : "O-O-O");
    } else {
        if (m.moving_type() == pawn) {
            if (m.is_capture()) os << file_letter(m.from);
        } else {
            os << letters[m.moving_type()];
            if (m.flags & flag_show_file) os << file_letter(m.from);
            if (m.flags & flag_show_rank) os << rank_digit(m.from);
        }
        if (m.is_capture()) os << 'x';
        print_square(os, m.to);
    }
    if (m.is_promotion()) os << '=' << letters[m.promoted_type()];
    return print_check(os, m);
}

std::ostream& print_standard_line(std::ostream& os, const c_stelling& start, const Move* line, int count) {
    c_stelling position(start);
    for (int k = 0; k < count; ++k) {
        c_keuze_lijst legal(&position);
        legal.fill();
        const Move* found = std::find_if(legal.begin(), legal.end(), [&](const Move& m) {
            return m.from == line[k].from && m.to == line[k].to && m.promotion_index() == line[k].promotion_index();
        });
        if (found == legal.end()) break;
        Move m = *found;
        mark_disambiguation(legal.moves, legal.count, m);
        position.make_move(m);
        if (m.gives_check()) {
            c_keuze_lijst replies(&position);
            replies.fill();
            if (replies.count == 0) m.flags |= flag_no_reply;
        }
        print_short(k > 0 ? os << ' ' : os, m, notation_letters);
    }
    return os;
}

std::ostream& print_coordinate(std::ostream& os, const Move& m, e_coordinate_form form) {
    print_square(os, m.from);
    print_square(os, m.to);
    const bool plain = form == e_coordinate_form::plain;
    if (m.is_promotion()) {
        const char letter = notation_letters[m.promoted_type()];
        return os << (plain ? static_cast<char>(letter | 0x20) : letter);
    }
    return plain ? os : os << ' ';
}

std::string coordinate_text(const Move& m) {
    std::ostringstream text;
    print_coordinate(text, m, e_coordinate_form::plain);
    return text.str();
}

Move castling_as_rook_capture(const Move& m) {
    if (!m.is_castling() || (m.flags & flag_castling_rook)) return m;
    Move taken = m;
    taken.to = castling_squares(m).rook_from;
    taken.flags |= flag_castling_rook;
    return taken;
}

std::string coordinate_text(const Move& m, bool rook_capture_castling) {
    return coordinate_text(rook_capture_castling ? castling_as_rook_capture(m) : m);
}

std::string square_text(int sq) {
    const auto square = static_cast<Square>(sq);
    return {file_letter(square), rank_digit(square)};
}

std::ostream& print_clock(std::ostream& os, u32 tenths) {
    os << tenths / 36000 << ':' << std::setfill('0') << std::setw(2) << tenths % 36000 / 600 << ':' << std::setw(2)
       << tenths % 600 / 10 << '.' << tenths % 10;
    return os << std::setfill(' ');
}

std::ostream& print_board(std::ostream& os, const c_basis_stelling& state, bool /*display_flag*/) {
    os << std::endl << board_frame_line << std::endl;
    for (int rank = 7; rank >= 0; --rank) {
        os << static_cast<char>('1' + rank) << " |";
        for (int file = 0; file < 8; ++file) {
            char shade = (rank + file) % 2 == 0 ? ':' : ' ';
            Piece p = state.board[make_square(file, rank)];
            os << shade << (p == empty ? shade : display_letters[p & 15]) << shade << '|';
        }
        os << std::endl << board_frame_line << std::endl;
    }
    return os << board_file_line << std::endl;
}

std::ostream& print_placements(std::ostream& os, const c_basis_stelling& state) {
    for (Color c = white; c <= black; ++c) {
        os << std::endl;
        for (int sq = 0; sq < 64; ++sq) {
            Piece p = state.board[sq];
            if (p == empty || color_of(p) != c) continue;
            os << display_letters[p & 15];
            print_square(os, static_cast<Square>(sq)) << (state.moved.has(sq) ? '*' : ' ');
        }
        os << std::endl;
    }
    return os;
}

std::ostream& print_move_list(std::ostream& os, const c_keuze_lijst& list, int style) {
    os << std::endl;
    for (const Move& m : list) {
        if (style == 1) {
            std::ostringstream text;  // the 12-character buffer of the long form
            print_long(text, m);
            std::ios::fmtflags saved = os.flags();
            os << std::left << std::setw(10) << text.str();
            os.flags(saved);
        } else {
            print_column(os, m) << ' ';
        }
    }
    return os << std::endl;
}

u8 mark_disambiguation(const Move* list, int count, Move& m) {
    u8 same_target = 0;
    bool same_rank = false, same_file = false;
    for (int i = 0; i < count; ++i) {
        const Move& other = list[i];
        if (other.moving_type() != m.moving_type() || other.to != m.to) continue;
        ++same_target;
        if (other.from == m.from) continue;
        if (rank_of(other.from) == rank_of(m.from))
            same_rank = true;
        else if (file_of(other.from) == file_of(m.from))
            same_file = true;
    }
    u8 type = m.moving_type();
    if (type == pawn || type == king || same_target < 2) return same_target;
    if (!same_file) {
        m.flags |= flag_show_file;
    } else {
        m.flags |= flag_show_rank;
        if (same_rank) m.flags |= flag_show_file;
    }
    return same_target;
}

bool find_coordinate_move(const Move* legal, int count, std::string_view text, Move& out) {
    if (text.size() != 4 && text.size() != 5) return false;
    for (int i = 0; i < count; ++i) {
        const bool as_rook_capture = legal[i].is_castling() && coordinate_text(legal[i], true) == text;
        if (coordinate_text(legal[i]) != text && !as_rook_capture) continue;
        out = legal[i];
        return true;
    }
    return false;
}
