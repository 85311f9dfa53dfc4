// The strong player's position: the shared board with a 64-bit key, the
// keys of every earlier position for repetitions, and the fifty-move count.
// The key lives here rather than in the board, so the classic player's make
// and unmake stay as fast as they are.
#pragma once

#include <cassert>

#include "game/game_record.h"
#include "strong/zobrist.h"

// The deepest line the search follows beyond the root.
constexpr int strong_max_ply = 128;

class c_strong_position {
public:
    static constexpr int capacity = c_notatie::max_moves + strong_max_ply + 8;

    c_stelling board;
    u64 key = 0;

    c_strong_position() { set(begin_stelling); }
    // Starts from a position with no moves before it.
    void set(const c_basis_stelling& state);
    // The game's start position and its moves.
    void set_game(const c_notatie& game);

    // Moves since the last capture, pawn move or castling.
    int reversible_count() const { return plies - last_irreversible; }
    int ply_count() const { return plies; }
    const Move& last_move() const { return undo[plies - 1].move; }
    bool has_last_move() const { return plies > 0 && !undo[plies - 1].null_move; }

    void make(const Move& m) {
        assert(plies < capacity);
        s_undo& u = undo[plies];
        u.key = key;
        u.move = m;
        u.saved_en_passant = board.en_passant;
        u.last_irreversible = static_cast<i16>(last_irreversible);
        u.null_move = false;
        const int rights_before = castling_rights(board);
        key ^= piece_delta(m);
        board.make_move(m);
        key ^= zobrist.black_to_move;
        if (u.saved_en_passant < 64) key ^= zobrist.en_passant_file[file_of(u.saved_en_passant)];
        if (board.en_passant < 64) key ^= zobrist.en_passant_file[file_of(board.en_passant)];
        const int rights_after = castling_rights(board);
        if (rights_after != rights_before) key ^= zobrist.castling[rights_before] ^ zobrist.castling[rights_after];
        ++plies;
        keys[plies] = key;
        if (is_irreversible(m)) last_irreversible = plies;
        assert(key == full_zobrist_key(board));
    }

    void unmake() {
        assert(plies > 0);
        --plies;
        const s_undo& u = undo[plies];
        if (u.null_move) {
            board.side ^= 1;
            board.en_passant = u.saved_en_passant;
        } else {
            board.unmake_move(u.move, u.saved_en_passant);
        }
        key = u.key;
        last_irreversible = u.last_irreversible;
    }

    // Passes the move to the other side (null-move pruning); never in check.
    void make_null() {
        s_undo& u = undo[plies];
        u.key = key;
        u.move = Move{};
        u.saved_en_passant = board.en_passant;
        u.last_irreversible = static_cast<i16>(last_irreversible);
        u.null_move = true;
        if (board.en_passant < 64) key ^= zobrist.en_passant_file[file_of(board.en_passant)];
        board.en_passant = no_square;
        board.side ^= 1;
        key ^= zobrist.black_to_move;
        ++plies;
        keys[plies] = key;
        // Nothing before a null move repeats the position after it.
        last_irreversible = plies;
    }
    void unmake_null() { unmake(); }

    // The position occurred before since the last irreversible move.
    bool repeated() const {
        for (int i = plies - 4; i >= last_irreversible; i -= 2)
            if (keys[i] == key) return true;
        return false;
    }

private:
    struct s_undo {
        u64 key;
        Move move;
        Square saved_en_passant;
        bool null_move;
        i16 last_irreversible;
    };
    s_undo undo[capacity];
    u64 keys[capacity + 1];
    int plies = 0;
    int last_irreversible = 0;

    // The pieces' part of the key change of a move, read before it is played.
    u64 piece_delta(const Move& m) const {
        const Color me = board.side, them = me ^ 1;
        const Piece mover = make_piece(me, m.moving_type());
        const Piece arriving = m.is_promotion() ? make_piece(me, m.promoted_type()) : mover;
        u64 d = zobrist.piece_square[mover][m.from] ^ zobrist.piece_square[arriving][m.to];
        const u8 captured = m.captured_type();
        if (captured == en_passant_marker) {
            d ^= zobrist.piece_square[make_piece(them, pawn)][make_square(file_of(m.to), rank_of(m.from))];
        } else if (captured != empty) {
            d ^= zobrist.piece_square[board.board[m.to]][m.to];
        }
        if (m.is_castling()) {
            const Piece r = make_piece(me, rook);
            const s_castling_squares c = castling_squares(m);
            // The king lands beside the rook's square, not on it.
            if (m.flags & flag_castling_rook)
                d ^= zobrist.piece_square[mover][m.to] ^ zobrist.piece_square[mover][c.king_to];
            d ^= zobrist.piece_square[r][c.rook_from] ^ zobrist.piece_square[r][c.rook_to];
        }
        return d;
    }
};
