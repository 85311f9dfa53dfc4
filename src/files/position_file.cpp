// Position files: "w:" and "z:" piece lists and the letter of the side to move.
#include <cstring>
#include <fstream>

#include "files/file_text.h"
#include "files/position_file.h"
#include "notation/parse.h"
#include "notation/print.h"

namespace {

constexpr int status_read = 0;
constexpr int status_cannot_open = 1;
constexpr int status_rejected = 2;

constexpr char side_letters[3] = "wz";

bool is_last_rank(Square square) { return rank_of(square) == 0 || rank_of(square) == 7; }

enum class e_token_outcome : u8 { go_on, stop_reading, rejected };

class c_position_file_reader {
public:
    c_position_file_reader(std::ostream& messages, const char* name) : out(messages), name(name) {}

    int read_all(c_text_input& input);
    const c_basis_stelling& result() const { return state; }

private:
    e_token_outcome finish_token();
    e_token_outcome take_header(Color color);
    e_token_outcome take_piece();
    int reject();

    std::ostream& out;
    const char* name;
    c_basis_stelling state;
    Color color = white;
    bool seen[2] = {false, false};
    char token[longest_token + 1] = {};
    int token_length = 0;
};

int c_position_file_reader::read_all(c_text_input& input) {
    out << "-- " << name << " --" << std::endl;
    state.clear();
    for (bool at_end = false; !at_end;) {
        int c = input.get();
        if (c == end_of_file) {
            if (input.read_failed()) {
                report_open_failure(out, name);
                return status_cannot_open;
            }
            at_end = true;
            c = ' ';  // the end of the file ends the last token
        }
        if (token_length == 0) {
            // A ':' here starts a token of its own, which no piece matches.
            if (!is_file_whitespace(c)) token[token_length++] = static_cast<char>(c);
            continue;
        }
        if (is_file_whitespace(c) || c == ':') {
            token[token_length] = 0;
            const e_token_outcome outcome = finish_token();
            if (outcome == e_token_outcome::rejected) return reject();
            if (outcome == e_token_outcome::stop_reading) break;
            token_length = 0;
        } else if (token_length == longest_token) {
            token[longest_token] = 0;
            return reject();
        } else {
            token[token_length++] = static_cast<char>(c);
        }
    }
    out << std::endl;
    state.side = color;
    return status_read;
}

e_token_outcome c_position_file_reader::finish_token() {
    switch (token[0]) {
    case 'w':
    case 'W':
        return take_header(white);
    case 'z':
    case 'Z':
        return take_header(black);
    default:
        return take_piece();
    }
}

// A header after headers of both colours names the side to move and ends the file.
e_token_outcome c_position_file_reader::take_header(Color header_color) {
    color = header_color;
    out << std::endl << side_letters[header_color] << ':';
    if (seen[white] && seen[black]) return e_token_outcome::stop_reading;
    seen[header_color] = true;
    return e_token_outcome::go_on;
}

e_token_outcome c_position_file_reader::take_piece() {
    // A NUL byte would hide the rest of the token from the parser.
    if (static_cast<int>(std::strlen(token)) != token_length) return e_token_outcome::rejected;
    ParseBuffer buffer;
    set_parse_text(buffer, token);
    u8 type = empty;
    Square square = no_square;
    if (parse_placement(buffer, type, square) != 0 || square > sq_h8) return e_token_outcome::rejected;
    if (state.board[square] != empty || (type == pawn && is_last_rank(square))) return e_token_outcome::rejected;
    place_read_piece(state, color, type, square);
    out << ' ' << token;
    return e_token_outcome::go_on;
}

int c_position_file_reader::reject() {
    out << ' ' << token << '?' << std::endl;
    return status_rejected;
}

}  // namespace

void place_read_piece(c_basis_stelling& state, Color color, u8 type, Square square) {
    state.board[square] = make_piece(color, type);
    if (!is_home_square(color, type, square)) state.moved.insert(square);
}

int read_position_file(c_basis_stelling& out, const char* file_name, std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_position_file);
    c_text_input input;
    if (!input.open(name)) {
        report_open_failure(messages, name);
        return status_cannot_open;
    }
    c_position_file_reader reader(messages, name);
    const int status = reader.read_all(input);
    if (status == status_read) out.copy_board_state(reader.result());
    return status;
}

int write_position_file(const c_basis_stelling& state, const char* file_name, std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_position_file);
    std::ofstream file(name, std::ios::out | std::ios::trunc);
    if (!file) {
        report_open_failure(messages, name);
        return status_cannot_open;
    }
    for (Color color : {white, black}) {
        file << side_letters[color] << ':';
        for (int square = sq_a1; square <= sq_h8; ++square) {
            const Piece piece = state.board[square];
            if (piece == empty || color_of(piece) != color) continue;
            file << ' ';
            if (type_of(piece) != pawn) file << notation_letters[type_of(piece)];
            print_square(file, static_cast<Square>(square));
        }
        file << '\n';
    }
    file << side_letters[state.side & 1] << '\n';
    file.close();
    if (file.fail()) {
        report_write_failure(messages, name);
        return status_cannot_open;
    }
    return status_read;
}
