#include "board/castling_field.h"

namespace {

constexpr int home_rank[2] = {first_rank, last_rank};

int king_file_on_home_rank(const c_basis_stelling& state, Color c) {
    for (int f = 0; f <= last_file; ++f)
        if (state.board[make_square(f, home_rank[c])] == make_piece(c, king)) return f;
    return -1;
}

bool rook_on(const c_basis_stelling& state, Color c, int file) {
    return state.board[make_square(file, home_rank[c])] == make_piece(c, rook);
}

// The file of the rook a letter names, -1 when there is none on its side.
int rook_file_of_letter(const c_basis_stelling& state, Color c, char letter, int king_file) {
    const char lower = static_cast<char>(letter | 0x20);
    if (lower == 'k') {
        for (int f = last_file; f > king_file; --f)
            if (rook_on(state, c, f)) return f;
        return -1;
    }
    if (lower == 'q') {
        for (int f = 0; f < king_file; ++f)
            if (rook_on(state, c, f)) return f;
        return -1;
    }
    const int f = lower - 'a';
    return f != king_file && rook_on(state, c, f) ? f : -1;
}

// "castling right K" and why it cannot be.
std::string refusal(char letter, const char* why) {
    std::string text = "castling right ";
    text.push_back(letter);
    text.append(why);
    return text;
}

bool castling_letter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return lower == 'k' || lower == 'q' || (lower >= 'a' && lower <= 'h');
}

// The rights of one colour: its letters are the upper-case ones for white.
bool read_rights_of(const std::string& field, Color c, c_basis_stelling& out, std::string& error) {
    const int king_file = king_file_on_home_rank(out, c);
    for (int f = 0; f <= last_file; ++f)
        if (rook_on(out, c, f) || f == king_file) out.moved.insert(make_square(f, home_rank[c]));
    bool side_taken[2] = {false, false};
    for (char letter : field) {
        if ((letter >= 'a') != (c == black)) continue;
        if (king_file < 0) {
            error = refusal(letter, " without the king on its first rank");
            return false;
        }
        const int rook_file = rook_file_of_letter(out, c, letter, king_file);
        if (rook_file < 0) {
            error = refusal(letter, " without a rook to castle with");
            return false;
        }
        const int side = rook_file > king_file ? 1 : 0;
        if (side_taken[side]) {
            error = refusal(letter, ": two rights on one side of the king");
            return false;
        }
        side_taken[side] = true;
        out.moved.remove(make_square(rook_file, home_rank[c]));
        out.moved.remove(make_square(king_file, home_rank[c]));
    }
    return true;
}

}  // namespace

bool read_castling_field(const std::string& field, c_basis_stelling& out, std::string& error) {
    if (field != "-") {
        for (char c : field)
            if (!castling_letter(c)) {
                error = "castling rights must be - or letters of KQkq";
                return false;
            }
    }
    const std::string letters = field == "-" ? "" : field;
    return read_rights_of(letters, white, out, error) && read_rights_of(letters, black, out, error);
}

bool has_chess960_castling(const c_basis_stelling& state) {
    for (Color c : {white, black}) {
        const int king_file = king_file_on_home_rank(state, c);
        if (king_file < 0 || state.moved.has(make_square(king_file, home_rank[c]))) continue;
        for (int f = 0; f <= last_file; ++f)
            if (rook_on(state, c, f) && !state.moved.has(make_square(f, home_rank[c])) &&
                (king_file != 4 || (f != 0 && f != last_file)))
                return true;
    }
    return false;
}

std::string castling_field_text(const c_basis_stelling& state) {
    std::string text;
    for (Color c : {white, black}) {
        const int king_file = king_file_on_home_rank(state, c);
        if (king_file < 0 || state.moved.has(make_square(king_file, home_rank[c]))) continue;
        const char case_bit = c == white ? 0 : 0x20;
        // Short side first, outermost rook seen first: a later one is inner.
        const int starts[2] = {last_file, 0}, steps[2] = {-1, 1};
        const char outer_letters[2] = {'K', 'Q'};
        for (int side = 0; side < 2; ++side) {
            bool outermost = true;
            for (int f = starts[side]; f != king_file; f += steps[side]) {
                if (!rook_on(state, c, f)) continue;
                if (!state.moved.has(make_square(f, home_rank[c])))
                    text += static_cast<char>((outermost ? outer_letters[side] : 'A' + f) | case_bit);
                outermost = false;
            }
        }
    }
    return text.empty() ? "-" : text;
}
