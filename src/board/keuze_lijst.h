// c_keuze_lijst: every legal move of a position in generation order, each
// with an exact check flag.
#pragma once

#include "board/zn_maker.h"

class c_keuze_lijst {
public:
    // Composed positions reach 218 legal moves, and the generator may add two
    // en-passant captures that fill() removes again: 255 entries (the most a
    // u8 count can say) hold every position; append refuses beyond that.
    static constexpr int capacity = 255;

    class c_maker final : public c_zn_maker {
    public:
        c_keuze_lijst* list;
        c_maker(c_stelling* pos, c_keuze_lijst* l) : c_zn_maker(pos), list(l) {}
        void compute_attacked() override { c_zn_maker::compute_attacked(); }
        void emit(Square from, c_bitbord targets, c_bitbord discovery) override;
        void run() { generate_with(*this); }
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
};

inline void c_keuze_lijst::c_maker::emit(Square from, c_bitbord targets, c_bitbord discovery) {
    const c_stelling& pos = *position;
    const u8 type = type_of(pos.board[from]);
    const bool promoting = type == pawn && rank_of(from) == prepromotion_rank[pos.side];
    const u8 test_type = promoting ? queen : type;
    u8 to;
    while (targets.pop_first(to)) {
        const bool disc = discovery.has(to);
        Move m = make_move_word(pos, from, to);
        if (disc || (test_type != king && check_squares[test_type].has(to))) m.flags |= flag_check;
        list->append(m);
        if (promoting)
            for (int index = 2; index >= 0; --index) {
                m.set_promotion_index(static_cast<u8>(index));
                m.flags = static_cast<u8>((m.flags & ~flag_check) |
                                          ((disc || check_squares[index + 2].has(to)) ? flag_check : 0));
                list->append(m);
            }
    }
}
