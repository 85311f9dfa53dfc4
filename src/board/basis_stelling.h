// The board state shared by every position class, the start position, the
// letter and word tables, and the construction of a move word.
#pragma once

#include "board/bitbord.h"

class c_basis_stelling {
public:
    Piece board[64];
    c_bitbord moved;  // the piece on the square has moved (or was set up away from home)
    Square en_passant;
    Color side;

    c_basis_stelling() { c_basis_stelling::clear(); }
    c_basis_stelling(const c_basis_stelling&) = default;
    c_basis_stelling& operator=(const c_basis_stelling&) = default;
    virtual ~c_basis_stelling() = default;

    // Empty board, nothing moved, no en-passant square, white to move.
    virtual void clear();

    // Copies only the four board-state fields, whatever the classes.
    void copy_board_state(const c_basis_stelling& other) {
        for (int i = 0; i < 64; ++i) board[i] = other.board[i];
        moved = other.moved;
        en_passant = other.en_passant;
        side = other.side;
    }
};

class c_begin_stelling : public c_basis_stelling {
public:
    c_begin_stelling();
};

class c_opzet_stelling : public c_basis_stelling {};

extern const c_begin_stelling begin_stelling;

// Piece letters for moves; index 1, the pawn, is a blank.
extern const char notation_letters[9];  // "? NBRQK!"
// Board and listing letters by Piece code.
extern const char display_letters[17];  // "?^NBRQK!?vnbrqk!"

enum : u8 {
    word_white = 0,
    word_black,
    word_result,
    word_position,
    word_game,
    word_illegal,
    word_left,
    word_line,
    word_lines,
    word_level,
    word_length
};
extern const char* const label_words[11];
extern const char* const result_texts[4];

constexpr int result_white_won = 0, result_black_won = 1, result_draw = 2, result_none = 3;

// The same position with the board turned over (rank 1 to rank 8) and the
// colours and the side to move swapped; moved bits and en passant follow.
c_basis_stelling mirror_colours(const c_basis_stelling& state);

// The square is a start-position square of a piece of this colour and type
// (any square of its second rank for a pawn). A piece read from a file onto
// any other square has moved.
bool is_home_square(Color c, u8 type, Square sq);

// The parts of a move word that depend on the from square alone: the from
// square, the moving type and the first-move flag.
inline Move move_word_from(const c_basis_stelling& position, Square from) {
    Move m;
    m.from = from;
    m.kind = type_of(position.board[from]);
    if (!position.moved.has(from)) m.flags = flag_first_move;
    return m;
}

// Completes a word begun by move_word_from for the square to when the moving
// piece is not a pawn: the capture alone.
// Built as one 32-bit word: bytes written one by one and then read as a word
// stall the processor.
inline Move move_word_to_for_piece(const c_basis_stelling& position, Move m, Square to) {
    constexpr u32 to_field = 0xFFu << 8, captured_field = u32{captured_mask} << 16;
    const u32 captured = type_of(position.board[to]);
    u32 word = (m.value() & ~(to_field | captured_field)) | u32{to} << 8 | captured << (16 + captured_shift);
    if (captured != empty && position.moved.has(to)) word |= u32{flag_captured_moved} << 24;
    // Only castling puts a king on an own piece: the rook it castles with.
    if (captured != empty && m.moving_type() == king && color_of(position.board[to]) == position.side) [[unlikely]]
        word = (word & ~(captured_field | u32{flag_captured_moved} << 24)) | u32{flag_castling_rook} << 24;
    return std::bit_cast<Move>(word);
}

// Completes a word begun by move_word_from for the square to: the capture,
// and for a pawn the queen promotion or the en-passant capture.
inline Move move_word_to(const c_basis_stelling& position, Move m, Square to) {
    m = move_word_to_for_piece(position, m, to);
    if (m.moving_type() != pawn) return m;
    if (on_end_rank(to)) {
        m.set_promotion_index(queen_promotion_index);
    } else if (!m.is_capture() && file_of(to) != file_of(m.from)) {
        m.set_captured_type(en_passant_marker);
        m.flags |= flag_captured_moved;
    }
    return m;
}

// The move of whatever stands on from to the square to; no legality test.
inline Move make_move_word(const c_basis_stelling& position, Square from, Square to) {
    return move_word_to(position, move_word_from(position, from), to);
}
