#include "control/draw_rules.h"

#include <algorithm>
#include <iterator>

#include "board/keuze_lijst.h"

namespace {

constexpr int repetitions_for_draw = 3;

bool resets_fifty_move_count(const Move& m) { return m.is_capture() || m.moving_type() == pawn; }

bool is_dark_square(int sq) { return (file_of(sq) + rank_of(sq)) % 2 == 0; }

u8 castling_rights(const c_basis_stelling& state) { return static_cast<u8>(castling_right_bits(state)); }

// An en-passant square counts only when a legal capture onto it exists.
bool en_passant_capture_possible(const c_stelling& position) {
    if (position.en_passant >= 64) return false;
    c_stelling scratch = position;
    c_keuze_lijst legal(&scratch);
    legal.fill();
    return std::any_of(legal.begin(), legal.end(),
                       [](const Move& m) { return m.captured_type() == en_passant_marker; });
}

// What makes two positions the same for the repetition rule.
struct s_repetition_key {
    Piece board[64];
    Color side;
    u8 castling;
    bool en_passant;

    explicit s_repetition_key(const c_stelling& position)
        : side(position.side), castling(castling_rights(position)), en_passant(en_passant_capture_possible(position)) {
        std::copy(std::begin(position.board), std::end(position.board), board);
    }
    bool operator==(const s_repetition_key& other) const {
        return side == other.side && castling == other.castling && en_passant == other.en_passant &&
               std::equal(std::begin(board), std::end(board), other.board);
    }
};

// The en-passant square the position had before the move at index.
Square en_passant_before(const c_partij& game, int index) {
    return index == 0 ? game.en_passant : en_passant_after(game.moves[index - 1]);
}

}  // namespace

bool mate_impossible(const c_basis_stelling& state) {
    int minor_pieces = 0, knights = 0;
    bool bishop_on_dark = false, bishop_on_light = false;
    for (int sq = 0; sq < 64; ++sq) {
        switch (type_of(state.board[sq])) {
            case pawn:
            case rook:
            case queen:
                return false;
            case knight:
                ++minor_pieces;
                ++knights;
                break;
            case bishop:
                ++minor_pieces;
                (is_dark_square(sq) ? bishop_on_dark : bishop_on_light) = true;
                break;
            default:
                break;
        }
    }
    return minor_pieces <= 1 || (knights == 0 && !(bishop_on_dark && bishop_on_light));
}

int half_moves_since_progress(const c_partij& game, int start_half_moves) {
    int half_moves = 0;
    for (int index = game.cursor - 1; index >= 0; --index, ++half_moves)
        if (resets_fifty_move_count(game.moves[index])) return half_moves;
    return half_moves + start_half_moves;
}

int repetition_count(const c_partij& game) {
    const s_repetition_key now(game.position);
    c_stelling earlier = game.position;
    int count = 1;
    for (int index = game.cursor - 1; index >= 0; --index) {
        const Move& m = game.moves[index];
        if (resets_fifty_move_count(m)) break;
        earlier.unmake_move(m, en_passant_before(game, index));
        // Only every second position has the same side to move.
        if ((game.cursor - index) % 2 == 0 && s_repetition_key(earlier) == now) ++count;
    }
    return count;
}

e_draw_rule draw_by_rule(const c_partij& game, int start_half_moves) {
    if (mate_impossible(game.position)) return e_draw_rule::insufficient_material;
    if (repetition_count(game) >= repetitions_for_draw) return e_draw_rule::repetition;
    if (half_moves_since_progress(game, start_half_moves) >= fifty_move_limit) return e_draw_rule::fifty_moves;
    return e_draw_rule::none;
}
