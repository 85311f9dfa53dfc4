#include "board/fen.h"

#include <cstdio>
#include <sstream>

#include "board/castling_field.h"
#include "board/decimal.h"
#include "board/stelling.h"

namespace {

int piece_type_of_letter(char c) {
    switch (c | 0x20) {
        case 'p':
            return pawn;
        case 'n':
            return knight;
        case 'b':
            return bishop;
        case 'r':
            return rook;
        case 'q':
            return queen;
        case 'k':
            return king;
        default:
            return -1;
    }
}

// A character for a one-line message: quoted when printable, else its code.
std::string character_text(char c) {
    if (c > ' ' && c < 0x7F) return std::string("'") + c + "'";
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
    return code;
}

bool read_placement(const std::string& text, c_basis_stelling& out, std::string& error) {
    int rank = 7, file = 0;
    for (char c : text) {
        if (c == '/') {
            if (file != 8) {
                error = "placement: a rank with fewer than 8 squares";
                return false;
            }
            if (rank == 0) {
                error = "placement: more than 8 ranks";
                return false;
            }
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) {
                error = "placement: rank longer than 8 squares";
                return false;
            }
        } else {
            int type = piece_type_of_letter(c);
            if (type < 0) {
                error = "placement: unexpected character " + character_text(c);
                return false;
            }
            if (file >= 8) {
                error = "placement: rank longer than 8 squares";
                return false;
            }
            Color color = (c >= 'a') ? black : white;
            out.board[make_square(file, rank)] = make_piece(color, static_cast<u8>(type));
            ++file;
        }
    }
    if (file != 8) {
        error = "placement: a rank with fewer than 8 squares";
        return false;
    }
    if (rank != 0) {
        error = "placement: fewer than 8 ranks";
        return false;
    }
    return true;
}

// Pieces off their start squares have moved, as in a position file; this
// keeps every moved bit that unmake_move restores true to the board.
void mark_pieces_away_from_home(c_basis_stelling& out) {
    for (int sq = 0; sq < 64; ++sq) {
        Piece p = out.board[sq];
        if (p != empty && !is_home_square(color_of(p), type_of(p), static_cast<Square>(sq))) out.moved.insert(sq);
    }
}

// A move counter: one to four digits.
bool read_counter(const std::string& text, int& value) {
    long long number = 0;
    if (!read_decimal(text, 4, number)) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

bool read_fen(const std::string& fen, c_basis_stelling& out, std::string& error) {
    int half_moves = 0;
    return read_fen(fen, out, error, half_moves);
}

bool read_fen(const std::string& fen, c_basis_stelling& out, std::string& error, int& half_moves) {
    std::istringstream in(fen);
    std::string placement, side, rights = "-", ep = "-", half_move_text = "0", move_number_text = "1", rest;
    if (!(in >> placement)) {
        error = "empty FEN";
        return false;
    }
    if (!(in >> side)) {
        error = "side to move missing";
        return false;
    }
    in >> rights >> ep >> half_move_text >> move_number_text;
    if (in >> rest) {
        error = "text after the move number";
        return false;
    }
    if (!read_counter(half_move_text, half_moves)) {
        error = "half-move clock must be a number from 0 to 9999";
        return false;
    }
    int move_number = 0;
    if (!read_counter(move_number_text, move_number) || move_number == 0) {
        error = "move number must be a number from 1 to 9999";
        return false;
    }
    out.clear();
    if (!read_placement(placement, out, error)) return false;
    if (side != "w" && side != "b") {
        error = "side to move must be w or b";
        return false;
    }
    out.side = side == "w" ? white : black;
    mark_pieces_away_from_home(out);
    if (!read_castling_field(rights, out, error)) return false;
    if (ep != "-") {
        if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6')) {
            error = "en-passant square must be - or a square on rank 3 or 6";
            return false;
        }
        const int file = ep[0] - 'a';
        const bool white_to_move = out.side == white;
        // The square must lie just behind a pawn of the side that moved, with
        // the pawn's start square empty.
        const int passed = make_square(file, white_to_move ? 5 : 2);
        const int pawn_now = make_square(file, white_to_move ? 4 : 3);
        const int pawn_start = make_square(file, white_to_move ? 6 : 1);
        if (ep[1] != (white_to_move ? '6' : '3') || out.board[passed] != empty || out.board[pawn_start] != empty ||
            out.board[pawn_now] != make_piece(out.side ^ 1, pawn)) {
            error = "en-passant square does not follow a double pawn step";
            return false;
        }
        out.en_passant = static_cast<Square>(passed);
    }
    return true;
}

e_fen_refusal read_checked_fen(const std::string& fen, c_basis_stelling& out, int& half_moves, std::string& error) {
    c_basis_stelling read;
    int half_moves_read = 0;
    if (!read_fen(fen, read, error, half_moves_read)) return e_fen_refusal::bad_text;
    if (c_stelling(read).check_sanity() != 0) return e_fen_refusal::illegal_position;
    out = read;
    half_moves = half_moves_read;
    return e_fen_refusal::none;
}

namespace {

constexpr char fen_letters[] = "?PNBRQK";

void append_placement(const c_basis_stelling& state, std::string& text) {
    for (int rank = 7; rank >= 0; --rank) {
        int empty_run = 0;
        for (int file = 0; file < 8; ++file) {
            const Piece p = state.board[make_square(file, rank)];
            if (p == empty) {
                ++empty_run;
                continue;
            }
            if (empty_run > 0) text += static_cast<char>('0' + empty_run);
            empty_run = 0;
            const char letter = fen_letters[type_of(p)];
            text += color_of(p) == white ? letter : static_cast<char>(letter | 0x20);
        }
        if (empty_run > 0) text += static_cast<char>('0' + empty_run);
        if (rank > 0) text += '/';
    }
}

}  // namespace

std::string fen_text(const c_basis_stelling& state) {
    std::string text;
    append_placement(state, text);
    text += state.side == white ? " w " : " b ";
    text += castling_field_text(state);
    text += ' ';
    if (state.en_passant < 64) {
        text += static_cast<char>('a' + file_of(state.en_passant));
        text += static_cast<char>('1' + rank_of(state.en_passant));
    } else {
        text += '-';
    }
    return text + " 0 1";
}
