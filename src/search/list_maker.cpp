#include "search/list_maker.h"

#include "board/attacks.h"

namespace {

// Ordering adjustments in 1/128 pawn: lower is tried first by the mover.
constexpr i16 king_move_in_check = -5;  // evasions by the king are natural
constexpr i16 king_move_quiet = 5;      // otherwise the king had better stay home
constexpr i16 pawn_move = 3;
constexpr i16 gives_check_bonus = -10;
constexpr i16 en_prise_weight = -4;  // times the value: move the threatened piece first

// By the mover: the rank where its pawns promote.
constexpr c_bitbord promotion_squares[2] = {rank_set(last_rank), rank_set(first_rank)};

constexpr u8 under_promotions[3] = {2, 1, 0};  // rook, bishop, knight

bool same_file(Square a, Square b) { return file_of(a) == file_of(b); }

}  // namespace

void c_lijst_maker::compute_attacked() {
    knights = rooks = s_dubbel{full_bitbord};
    if (checker_count != 0) captures_only = 0;  // a side in check gets all its evasions
    list_init(*list, captures_only);
    c_zn_maker::compute_attacked();
}

bool c_lijst_maker::add_entry(const Move& move, u8 key, u8 flags, s_score score) {
    s_move_list& target = *list;
    if (target.count >= list_capacity) return false;
    scores[target.count] = score;
    target.moves[target.count++] = s_list_entry{move, key, flags};
    return true;
}

// Major part: the balance after the move, seen by the side that replies.
// Inlined into emit by force: it runs for every move of every list.
[[gnu::always_inline]] inline s_score c_lijst_maker::ordering_score(u8 type, const Move& move, bool en_prise,
                                                                    bool target_attacked) const {
    s_material after = material;
    material_make(after, position->side, move);
    if (material_scores_as_draw(after)) return {0, 0};
    i16 minor = 0;
    if (type == king)
        minor = checker_count != 0 ? king_move_in_check : king_move_quiet;
    else if (type == pawn)
        minor = pawn_move;
    else {
        if (en_prise) minor = static_cast<i16>(minor + en_prise_weight * material_value[type]);
        if (target_attacked) minor = static_cast<i16>(minor + material_value[type]);
    }
    if (move.gives_check()) minor = static_cast<i16>(minor + gives_check_bonus);
    return {after.balance, minor};
}

// Inlined into the generator by force: in a list of captures most pieces
// have none, and they are done with here without a call.
[[gnu::always_inline]] inline void c_lijst_maker::emit(Square from, c_bitbord targets, c_bitbord discovery) {
    const c_stelling& pos = *position;
    const Color mover = pos.side, opponent = mover ^ 1;
    const u8 type = type_of(pos.board[from]);
    if (captures_only) targets &= pos.by_color[opponent] | (type == pawn ? promotion_squares[mover] : empty_bitbord);
    if (type == knight) dubbel_add(knights, from, targets);
    if (type == rook) dubbel_add(rooks, from, targets);
    if (targets.any()) add_moves(from, targets, discovery);
}

void c_lijst_maker::add_moves(Square from, c_bitbord targets, c_bitbord discovery) {
    const c_stelling& pos = *position;
    const Color mover = pos.side, opponent = mover ^ 1;
    const u8 type = type_of(pos.board[from]);
    const bool promo_pending = type == pawn && rank_of(from) == prepromotion_rank[mover];
    // A promoting pawn gives check as the queen it becomes.
    const u8 checking_type = promo_pending ? queen : type;
    const bool en_prise =
        type != pawn && type != king && attacked.has(from) &&
        (lowest_attacker_value(pos, opponent, from) < material_value[type] || !is_attacked(pos, mover, from));
    // What the piece's moves share: the start of the word, the squares that give check.
    const Move begun = move_word_from(pos, from);
    const c_bitbord onto_rook = type == king ? targets & pos.by_color[mover] : empty_bitbord;
    const c_bitbord checking = checking_type == king
                                   ? discovery.without(onto_rook) | castling_rook_checks(pos, from, onto_rook)
                                   : discovery | check_squares[checking_type];

    u8 to;
    while (targets.pop_first(to)) {
        Move move = type == pawn ? move_word_to(pos, begun, to) : move_word_to_for_piece(pos, begun, to);
        const bool discovered = discovery.has(to);
        const bool target_attacked = attacked.has(to);
        if (checking.has(to)) move = move.with_flags(flag_check);
        const u8 flags = target_attacked ? entry_target_attacked : 0;
        u8 key = key_quiet;
        if (move.is_capture() || promo_pending)
            key = key_capture;
        else if (move.gives_check() && checker_count == 0)
            key = key_check;
        if (!add_entry(move, key, flags, ordering_score(type, move, en_prise, target_attacked))) return;
        if (!promo_pending || captures_only) continue;
        for (u8 index : under_promotions) {
            move.set_promotion_index(index);
            const bool checks = discovered || check_squares[move.promoted_type()].has(to);
            move.flags = static_cast<u8>(checks ? move.flags | flag_check : move.flags & ~flag_check);
            s_material after = material;
            material_make(after, mover, move);
            const s_score score = material_scores_as_draw(after) ? s_score{0, 0} : s_score{after.balance, 0};
            if (!add_entry(move, key_check, flags, score)) return;
        }
    }
}

void c_lijst_maker::dubbel_add(s_dubbel& pair, Square square, c_bitbord targets) {
    if (pair.count >= 2) return;
    pair.square[pair.count++] = square;
    pair.common &= targets;
}

// Two knights or rooks reaching the same square: the move must name its origin.
void c_lijst_maker::mark_ambiguous(const s_dubbel& pair) {
    if (pair.count < 2 || pair.common.empty()) return;
    const u8 flag = same_file(pair.square[0], pair.square[1]) ? flag_show_rank : flag_show_file;
    c_bitbord common = pair.common;
    u8 to, index;
    while (common.pop_first(to))
        for (Square from : pair.square)
            if (find_move(*list, move_key{from, to}, index)) list->moves[index].move.flags |= flag;
}

void c_lijst_maker::build_list(s_move_list& target, const s_material& position_material, u8 only_captures) {
    list = &target;
    material = position_material;
    captures_only = only_captures;
    generate_with(*this);
    mark_ambiguous(knights);
    mark_ambiguous(rooks);
    list_done(target, checker_count != 0);
}

void c_lijst_maker::rebuild_list(s_move_list& target, const s_material& position_material) {
    int searched = 0;
    for (int i = 0; i < target.count; ++i)
        if (target.moves[i].flags & entry_searched) searched_keys[searched++] = make_move_key(target.moves[i].move);
    build_list(target, position_material, 0);
    u8 index;
    for (int k = 0; k < searched; ++k)
        if (find_move(target, searched_keys[k], index)) target.moves[index].flags |= entry_searched;
}
