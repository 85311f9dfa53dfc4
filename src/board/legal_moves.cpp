#include "board/legal_moves.h"

#include "board/attacks.h"
#include "board/castling.h"

namespace {

constexpr u64 file_a = 0x0101010101010101ULL;
constexpr u64 file_h = file_a << 7;

// What the side to move may do, worked out once per position: who checks,
// which own pieces are pinned, and where a move other than the king's may go.
struct s_legal_frame {
    const c_stelling& pos;
    Color me, op;
    int king;
    u64 own, enemy, occupied;
    u64 checkers;
    u64 pinned;
    u64 allowed;  // not own, not the enemy king; in check only the checker or the line to it

    explicit s_legal_frame(const c_stelling& p)
        : pos(p),
          me(p.side),
          op(p.side ^ 1),
          king(p.king_square[p.side]),
          own(p.by_color[me].bits),
          enemy(p.by_color[op].bits),
          occupied(p.occupied.bits) {
        checkers = attackers(pos, op, king).bits;
        pinned = line_guards(pos, op, me).bits;
        allowed = ~own & ~square_set(pos.king_square[op]).bits;
        if (checkers) allowed &= between_squares[king][std::countr_zero(checkers)].bits | checkers;
    }

    // The line from the own king through a pinned piece: the only squares left to it.
    u64 pin_line(int sq) const { return ray[king][line_direction[king][sq]].bits; }

    bool safe_for_king(int sq) const { return !is_attacked(pos, op, sq, c_bitbord(occupied & ~square_set(king).bits)); }
};

// Counts moves: the targets of a piece are counted, not listed.
struct s_move_counter {
    int count = 0;
    void piece(int, u64 targets) { count += count_bits(targets); }
    // Pawn targets of one kind, each reached from to - step; those on the last rank promote.
    void pawns(u64 targets, int, u64 last_rank) {
        count += count_bits(targets & ~last_rank) + 4 * count_bits(targets & last_rank);
    }
    void en_passant(int, int) { ++count; }
};

// Lists moves as move words.
struct s_move_lister {
    const c_stelling& pos;
    Move* out;
    int count = 0;

    void piece(int from, u64 targets) {
        const Move begun = move_word_from(pos, static_cast<Square>(from));
        while (targets) {
            out[count++] = move_word_to_for_piece(pos, begun, static_cast<Square>(std::countr_zero(targets)));
            targets &= targets - 1;
        }
    }
    void pawns(u64 targets, int step, u64 last_rank) {
        while (targets) {
            const int to = std::countr_zero(targets);
            targets &= targets - 1;
            Move m = move_word_to_for_piece(pos, move_word_from(pos, static_cast<Square>(to - step)),
                                            static_cast<Square>(to));
            if (!(last_rank & square_set(to).bits)) {
                out[count++] = m;
                continue;
            }
            for (int index = queen_promotion_index; index >= knight_promotion_index; --index) {
                m.set_promotion_index(static_cast<u8>(index));
                out[count++] = m;
            }
        }
    }
    void en_passant(int from, int to) {
        out[count++] = make_move_word(pos, static_cast<Square>(from), static_cast<Square>(to));
    }
};

// The own king's moves, castling included.
template <class Sink>
void add_king_moves(const s_legal_frame& f, Sink& sink) {
    const c_stelling& pos = f.pos;
    u64 candidates = king_attacks[f.king].bits & ~f.own & ~square_set(pos.king_square[f.op]).bits;
    u64 targets = 0;
    while (candidates) {
        const int to = std::countr_zero(candidates);
        candidates &= candidates - 1;
        if (f.safe_for_king(to)) targets |= square_set(to).bits;
    }
    targets |= castling_targets(pos, f.checkers != 0).bits;
    sink.piece(f.king, targets);
}

// Knights, bishops, rooks and queens; a pinned piece keeps to its line.
template <class Sink>
void add_piece_moves(const s_legal_frame& f, Sink& sink) {
    const auto& pc = f.pos.by_piece[f.me];
    u64 set = pc[knight].bits & ~f.pinned;
    while (set) {
        const int from = std::countr_zero(set);
        set &= set - 1;
        sink.piece(from, knight_attacks[from].bits & f.allowed);
    }
    const c_bitbord occupied(f.occupied);
    set = pc[bishop].bits | pc[rook].bits | pc[queen].bits;
    while (set) {
        const int from = std::countr_zero(set);
        set &= set - 1;
        const u8 type = type_of(f.pos.board[from]);
        u64 targets = type == bishop ? bishop_targets(from, occupied).bits
                      : type == rook ? rook_targets(from, occupied).bits
                                     : queen_targets(from, occupied).bits;
        targets &= f.allowed;
        if (f.pinned & square_set(from).bits) targets &= f.pin_line(from);
        sink.piece(from, targets);
    }
}

// Pawn steps and captures, set-wise for the free pawns, one by one for the pinned.
template <class Sink>
void add_pawn_moves(const s_legal_frame& f, Sink& sink) {
    const c_stelling& pos = f.pos;
    const bool white_side = f.me == white;
    const u64 pawns = pos.by_piece[f.me][pawn].bits;
    const u64 empty_squares = ~f.occupied;
    const u64 last_rank = white_side ? rank_set(7).bits : rank_set(0).bits;
    const u64 double_step_rank = white_side ? rank_set(3).bits : rank_set(4).bits;
    const int forward = white_side ? 8 : -8;
    auto shift = [&](u64 b, int by) { return by > 0 ? b << by : b >> -by; };

    const u64 free_pawns = pawns & ~f.pinned;
    const u64 single = shift(free_pawns, forward) & empty_squares;
    sink.pawns(single & f.allowed, forward, last_rank);
    sink.pawns(shift(single, forward) & empty_squares & double_step_rank & f.allowed, 2 * forward, last_rank);
    const int west = forward - 1, east = forward + 1;
    sink.pawns(shift(free_pawns & ~file_a, west) & f.enemy & f.allowed, west, last_rank);
    sink.pawns(shift(free_pawns & ~file_h, east) & f.enemy & f.allowed, east, last_rank);

    u64 pinned_pawns = pawns & f.pinned;
    while (pinned_pawns) {
        const int from = std::countr_zero(pinned_pawns);
        pinned_pawns &= pinned_pawns - 1;
        const u64 line = f.pin_line(from) & f.allowed;
        const u64 step = shift(square_set(from).bits, forward) & empty_squares;
        sink.pawns(step & line, forward, last_rank);
        sink.pawns(shift(step, forward) & empty_squares & double_step_rank & line, 2 * forward, last_rank);
        const u64 captures = pawn_attacks[f.me][from].bits & f.enemy & line;
        sink.pawns(captures & shift(square_set(from).bits & ~file_a, west), west, last_rank);
        sink.pawns(captures & shift(square_set(from).bits & ~file_h, east), east, last_rank);
    }

    // En passant takes two pawns off their squares at once: settled by
    // looking along the lines through the king with both gone.
    const int ep = pos.en_passant;
    if (ep >= 64) return;
    const int victim = ep - forward;
    if (victim < 0 || victim >= 64 || pos.board[victim] != make_piece(f.op, pawn)) return;
    u64 takers = pawn_attacks[f.op][ep].bits & pawns;
    const auto& pc = pos.by_piece[f.op];
    const u64 diagonal = pc[bishop].bits | pc[queen].bits, straight = pc[rook].bits | pc[queen].bits;
    // A knight or another pawn giving check stays.
    const u64 other_checkers = f.checkers & ~square_set(victim).bits & (pc[knight].bits | pc[pawn].bits);
    while (takers && !other_checkers) {
        const int from = std::countr_zero(takers);
        takers &= takers - 1;
        const c_bitbord after((f.occupied ^ square_set(from).bits ^ square_set(victim).bits) | square_set(ep).bits);
        if ((bishop_targets(f.king, after).bits & diagonal) || (rook_targets(f.king, after).bits & straight)) continue;
        sink.en_passant(from, ep);
    }
}

template <class Sink>
void add_legal_moves(const c_stelling& position, Sink& sink) {
    const s_legal_frame f(position);
    add_king_moves(f, sink);
    if (f.checkers & (f.checkers - 1)) return;  // double check: the king alone
    add_piece_moves(f, sink);
    add_pawn_moves(f, sink);
}

}  // namespace

int generate_legal_moves(const c_stelling& position, Move* out) {
    s_move_lister lister{position, out};
    add_legal_moves(position, lister);
    return lister.count;
}

int count_legal_moves(const c_stelling& position) {
    s_move_counter counter;
    add_legal_moves(position, counter);
    return counter.count;
}
