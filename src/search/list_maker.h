// c_lijst_maker: fills a search list straight from the generator, with check
// flags, a static ordering score and a sort class for every move, captures
// only on request.
#pragma once

#include "board/zn_maker.h"
#include "search/score.h"
#include "search/search_list.h"

class c_lijst_maker final : public c_zn_maker {
public:
    // The first two knights (or rooks) that emitted and the squares both reach.
    struct s_dubbel {
        c_bitbord common;
        u8 square[2] = {no_square, no_square};
        u8 count = 0;
    };

    s_score scores[list_capacity];
    s_move_list* list = nullptr;
    s_material material;
    u8 captures_only = 0;
    s_dubbel knights;
    s_dubbel rooks;

    explicit c_lijst_maker(c_stelling* pos) : c_zn_maker(pos) {}

    void compute_attacked() override;
    void emit(Square from, c_bitbord targets, c_bitbord discovery) override;

    void build_list(s_move_list& target, const s_material& position_material, u8 only_captures);
    // All moves again; the moves already searched keep their searched flag.
    void rebuild_list(s_move_list& target, const s_material& position_material);

private:
    move_key searched_keys[list_capacity];

    void dubbel_add(s_dubbel& pair, Square square, c_bitbord targets);
    void mark_ambiguous(const s_dubbel& pair);
    // The entries of a piece's targets, once they are known to be there.
    void add_moves(Square from, c_bitbord targets, c_bitbord discovery);
    s_score ordering_score(u8 type, const Move& move, bool en_prise, bool target_attacked) const;
    bool add_entry(const Move& move, u8 key, u8 flags, s_score score);
};
