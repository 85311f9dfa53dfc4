// Position files: "w:" and "z:" piece lists and the letter of the side to
// move, or a position in FEN or EPD on the first line.
#include "files/position_file.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/fen.h"
#include "files/file_replace.h"
#include "files/file_text.h"
#include "notation/parse.h"
#include "notation/print.h"

namespace {

constexpr int status_read = 0;
constexpr int status_cannot_open = 1;
constexpr int status_rejected = 2;

constexpr char side_letters[3] = "wz";
// Characters of a FEN or EPD line kept: its four fields and the move counters
// are far shorter; an EPD line's operations beyond this are not needed.
constexpr std::size_t fen_line_capacity = 255;

enum class e_token_outcome : u8 { go_on, stop_reading, rejected };

// "b", "B" and "black" in any case stand beside "z" for black; any other
// token that starts with a b or B is a piece ("Bc4") or a pawn ("b2").
bool is_black_word(const char* token) {
    if ((token[0] == 'b' || token[0] == 'B') && token[1] == 0) return true;
    constexpr char black_word[] = "black";
    for (int i = 0; black_word[i]; ++i)
        if ((token[i] | 0x20) != black_word[i]) return false;
    return token[sizeof black_word - 1] == 0;
}

// The piece-list form, one character at a time.
class c_piece_list_reader {
public:
    c_piece_list_reader(std::ostream& messages, c_basis_stelling& target) : out(messages), state(target) {
        state.clear();
    }

    // c is a byte, or end_of_file to end the last token.
    e_token_outcome take_character(int c);
    // The side to move, once the last token is read.
    void finish() {
        out << std::endl;
        state.side = color;
    }
    int reject();

private:
    e_token_outcome finish_token();
    e_token_outcome take_header(Color color);
    e_token_outcome take_piece();

    std::ostream& out;
    c_basis_stelling& state;
    Color color = white;
    bool seen[2] = {false, false};
    char token[longest_token + 1] = {};
    int token_length = 0;
};

e_token_outcome c_piece_list_reader::take_character(int c) {
    if (c == end_of_file) c = ' ';  // the end of the file ends the last token
    if (token_length == 0) {
        // A ':' here starts a token of its own, which no piece matches.
        if (!is_file_whitespace(c)) token[token_length++] = static_cast<char>(c);
        return e_token_outcome::go_on;
    }
    if (is_file_whitespace(c) || c == ':') {
        token[token_length] = 0;
        const e_token_outcome outcome = finish_token();
        token_length = 0;
        return outcome;
    }
    if (token_length == longest_token) {
        token[longest_token] = 0;
        return e_token_outcome::rejected;
    }
    token[token_length++] = static_cast<char>(c);
    return e_token_outcome::go_on;
}

e_token_outcome c_piece_list_reader::finish_token() {
    switch (token[0]) {
        case 'w':
        case 'W':
            return take_header(white);
        case 'z':
        case 'Z':
            return take_header(black);
        default:
            return is_black_word(token) ? take_header(black) : take_piece();
    }
}

// A header after headers of both colours names the side to move and ends the file.
e_token_outcome c_piece_list_reader::take_header(Color header_color) {
    color = header_color;
    out << std::endl << side_letters[header_color] << ':';
    if (seen[white] && seen[black]) return e_token_outcome::stop_reading;
    seen[header_color] = true;
    return e_token_outcome::go_on;
}

e_token_outcome c_piece_list_reader::take_piece() {
    // A NUL byte would hide the rest of the token from the parser.
    if (static_cast<int>(std::strlen(token)) != token_length) return e_token_outcome::rejected;
    ParseBuffer buffer;
    set_parse_text(buffer, token);
    u8 type = empty;
    Square square = no_square;
    if (parse_placement(buffer, type, square) != 0 || square > sq_h8) return e_token_outcome::rejected;
    if (state.board[square] != empty || (type == pawn && on_end_rank(square))) return e_token_outcome::rejected;
    place_read_piece(state, color, type, square);
    out << ' ' << token;
    return e_token_outcome::go_on;
}

int c_piece_list_reader::reject() {
    out << ' ' << token << '?' << std::endl;
    return status_rejected;
}

// The first token of the file, with the character that ended it; leading
// whitespace is passed over. A FEN's first token holds its ranks' slashes.
std::string first_token(c_text_input& input) {
    std::string text;
    int c = input.get();
    while (c != end_of_file && is_file_whitespace(c)) c = input.get();
    for (; c != end_of_file; c = input.get()) {
        text += static_cast<char>(c);
        if ((text.size() > 1 && (is_file_whitespace(c) || c == ':')) || text.size() == fen_line_capacity) break;
    }
    return text;
}

// Placement, side, castling and en passant, and the two move counters when
// they follow; an EPD line's operations after the four fields are left out.
std::string fen_fields(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; fields.size() < 6 && words >> word;) fields.push_back(word);
    auto is_number = [](const std::string& word) { return word.find_first_not_of("0123456789") == std::string::npos; };
    const bool counters = fields.size() == 6 && is_number(fields[4]) && is_number(fields[5]);
    std::string kept;
    for (std::size_t i = 0; i < fields.size() && i < (counters ? 6u : 4u); ++i) kept += (i ? " " : "") + fields[i];
    return kept;
}

// A FEN or EPD position on the first line; the rest of the file is not read.
int read_fen_line(c_text_input& input, std::string line, c_basis_stelling& out, int& half_moves,
                  std::ostream& messages) {
    if (line.back() != '\n')
        for (int c = input.get(); c != end_of_file && c != '\n'; c = input.get())
            if (line.size() < fen_line_capacity) line += static_cast<char>(c);
    if (input.read_failed()) return status_cannot_open;
    const std::string fen = fen_fields(line);
    c_opzet_stelling read;
    std::string error;
    if (!read_fen(fen, read, error, half_moves)) {
        messages << fen << "? " << error << std::endl;
        return status_rejected;
    }
    messages << fen << std::endl;
    out.copy_board_state(read);
    return status_read;
}

int read_piece_list(c_text_input& input, const std::string& first, c_basis_stelling& out, std::ostream& messages) {
    c_opzet_stelling read;
    c_piece_list_reader reader(messages, read);
    auto take = [&](int c) {
        const e_token_outcome outcome = reader.take_character(c);
        if (outcome == e_token_outcome::rejected) reader.reject();
        return outcome;
    };
    e_token_outcome outcome = e_token_outcome::go_on;
    for (std::size_t i = 0; i < first.size() && outcome == e_token_outcome::go_on; ++i)
        outcome = take(static_cast<unsigned char>(first[i]));
    for (int c = 0; outcome == e_token_outcome::go_on && c != end_of_file;) {
        c = input.get();
        if (c == end_of_file && input.read_failed()) return status_cannot_open;
        outcome = take(c);
    }
    if (outcome == e_token_outcome::rejected) return status_rejected;
    reader.finish();
    out.copy_board_state(read);
    return status_read;
}

}  // namespace

void place_read_piece(c_basis_stelling& state, Color color, u8 type, Square square) {
    state.board[square] = make_piece(color, type);
    if (!is_home_square(color, type, square)) state.moved.insert(square);
}

int read_position_file(c_basis_stelling& out, const char* file_name, std::ostream& messages) {
    int half_moves = 0;
    return read_position_file(out, half_moves, file_name, messages);
}

int read_position_file(c_basis_stelling& out, int& half_moves, const char* file_name, std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_position_file);
    c_text_input input;
    if (!input.open(name)) {
        report_open_failure(messages, name);
        return status_cannot_open;
    }
    return read_position_input(input, name, out, half_moves, messages);
}

int read_position_input(c_text_input& input, const char* name, c_basis_stelling& out, int& half_moves,
                        std::ostream& messages) {
    messages << "-- " << name << " --" << std::endl;
    const std::string first = first_token(input);
    int status = status_read;
    if (input.read_failed()) {
        status = status_cannot_open;
    } else if (first.find('/') != std::string::npos) {
        status = read_fen_line(input, first, out, half_moves, messages);
    } else {
        half_moves = 0;
        status = read_piece_list(input, first, out, messages);
    }
    if (status == status_cannot_open) report_open_failure(messages, name);
    return status;
}

int read_position_input(c_text_input& input, const char* name, c_basis_stelling& out, std::ostream& messages) {
    int half_moves = 0;
    return read_position_input(input, name, out, half_moves, messages);
}

int write_position_file(const c_basis_stelling& state, const char* file_name, std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_position_file);
    const bool written = replace_file(name, messages, [&](std::ostream& file) {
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
    });
    return written ? status_read : status_cannot_open;
}
