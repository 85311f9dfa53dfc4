// c_keuze_lijst: every legal move of a position in generation order, each
// with an exact check flag.
#pragma once

#include <type_traits>

#include "board/zn_maker.h"

class c_keuze_lijst {
public:
    // Composed positions reach 218 legal moves, and the generator may add two
    // en-passant captures that fill() removes again: 255 entries (the most a
    // u8 count can say) hold every position; append refuses beyond that.
    static constexpr int capacity = 255;

    class c_maker final : public c_zn_maker {
    public:
        // The list needs neither the whole attacked set (it tests the king's
        // few squares alone) nor a call for a piece without moves.
        static constexpr bool full_attack_map = false;
        static constexpr bool emits_empty_targets = false;

        c_keuze_lijst* list;
        c_maker(c_stelling* pos, c_keuze_lijst* l) : c_zn_maker(pos), list(l) {}
        void compute_attacked() override { c_zn_maker::compute_attacked(); }
        void emit(Square from, c_bitbord targets, c_bitbord discovery) override;
        void run() { generate_with(*this); }

    private:
        void emit_promotions(Move begun, c_bitbord targets, c_bitbord discovery);
        c_bitbord castling_checks(Square from, c_bitbord targets, c_bitbord discovery) const;
    };

    Move moves[capacity];
    u8 count = 0;
    c_stelling* position;
    c_maker maker;

    explicit c_keuze_lijst(c_stelling* pos) : position(pos), maker(pos, this) {}
    c_keuze_lijst(const c_keuze_lijst&) = delete;
    c_keuze_lijst& operator=(const c_keuze_lijst&) = delete;

    // Replaces the contents by the legal moves of the position as it is now.
    void fill();
    void append(const Move& m) {
        if (count < capacity) moves[count++] = m;
    }
    const Move* begin() const { return moves; }
    const Move* end() const { return moves + count; }

private:
    bool may_hold_en_passant() const;
};

// Inlined into the generator by force: it runs once per piece at every node.
[[gnu::always_inline]] inline void c_keuze_lijst::c_maker::emit(Square from, c_bitbord targets, c_bitbord discovery) {
    const c_stelling& pos = *position;
    const Move begun = move_word_from(pos, from);
    const u8 type = begun.moving_type();
    if (type == pawn && rank_of(from) == prepromotion_rank[pos.side]) {
        emit_promotions(begun, targets, discovery);
        return;
    }
    // Targets reached with check: an uncovered line, or the piece's own
    // attack; a king checks only through its castling rook.
    const c_bitbord checking =
        type == king ? castling_checks(from, targets, discovery) : discovery | check_squares[type];
    c_keuze_lijst& out = *list;
    int n = out.count;  // kept apart from the list so it can live in a register
    auto append_all = [&](auto is_pawn) {
        u8 to;
        while (targets.pop_first(to)) {
            Move m = is_pawn ? move_word_to(pos, begun, to) : move_word_to_for_piece(pos, begun, to);
            if (checking.has(to)) m.flags |= flag_check;
            if (n < capacity) out.moves[n++] = m;
        }
    };
    if (type == pawn)
        append_all(std::true_type{});
    else
        append_all(std::false_type{});
    out.count = static_cast<u8>(n);
}

// Each target as the four promotions, queen first. The generator's check
// squares were taken with the pawn still on its square, which may hide the
// line the new piece opens: each piece's attack is taken afresh.
[[gnu::noinline]] inline void c_keuze_lijst::c_maker::emit_promotions(Move begun, c_bitbord targets,
                                                                      c_bitbord discovery) {
    const c_stelling& pos = *position;
    const int e = pos.king_square[pos.side ^ 1];
    u8 to;
    while (targets.pop_first(to)) {
        Move m = move_word_to(pos, begun, to);
        const c_bitbord after = pos.occupied.without(square_set(begun.from)) | square_set(to);
        const bool diagonal = bishop_targets(to, after).has(e), straight = rook_targets(to, after).has(e);
        const bool checks_by_index[4] = {knight_attacks[to].has(e), diagonal, straight, diagonal || straight};
        for (int index = queen_promotion_index; index >= knight_promotion_index; --index) {
            m.set_promotion_index(static_cast<u8>(index));
            const bool checks = discovery.has(to) || checks_by_index[index];
            m.flags = static_cast<u8>((m.flags & ~flag_check) | (checks ? flag_check : 0));
            list->append(m);
        }
    }
}

// The king's targets reached with check: the uncovered lines, and the
// castling squares after which the rook checks; the king's own departure is
// counted, as it may open the rook's line. Castling onto the own rook is
// worked out whole.
inline c_bitbord c_keuze_lijst::c_maker::castling_checks(Square from, c_bitbord targets, c_bitbord discovery) const {
    const c_stelling& pos = *position;
    const c_bitbord onto_rook = targets & pos.by_color[pos.side];
    c_bitbord found = discovery.without(onto_rook);
    if (onto_rook.any()) [[unlikely]]
        found |= castling_rook_checks(pos, from, onto_rook);
    if ((from != sq_e1 && from != sq_e8) || (targets & (square_set(from + 2) | square_set(from - 2))).empty())
        return found;
    const int e = pos.king_square[pos.side ^ 1];
    auto rook_checks = [&](int to, int rook_from, int rook_to) {
        const c_bitbord after =
            pos.occupied ^ square_set(from) ^ square_set(to) ^ square_set(rook_from) ^ square_set(rook_to);
        if (targets.has(to) && rook_targets(rook_to, after).has(e)) found.insert(to);
    };
    rook_checks(from + 2, from + 3, from + 1);
    rook_checks(from - 2, from - 4, from - 1);
    return found;
}
