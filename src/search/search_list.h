// The move list of one search ply: entries in generation order, an order
// array of entry indices in which they are tried, and look-up of an entry by
// its two-byte move key.
#pragma once

#include <algorithm>
#include <cassert>

#include "board/types.h"
#include "search/score.h"

struct s_list_entry {
    Move move;
    u8 key = 0;    // sort class, lower is tried first
    u8 flags = 0;  // entry_* bits, apart from the move word's own flags
};

// Entry flags.
constexpr u8 entry_illegal = 0x01;          // en passant that leaves the own king in check
constexpr u8 entry_searched = 0x02;         // its result has been taken into account
constexpr u8 entry_repeats = 0x04;          // recreates an earlier position: a draw
constexpr u8 entry_exact = 0x08;            // its result is a game-theoretic value
constexpr u8 entry_target_attacked = 0x10;  // the opponent attacked the target before the move

// Sort classes.
constexpr u8 key_root = 0;        // root moves after an iteration: the root scores order them
constexpr u8 key_repetition = 1;  // the move that repeats a position
constexpr u8 key_table_move = 2;  // best move from the table, or the stored reply to a root move
constexpr u8 key_killer = 3;      // the killer move of the ply
constexpr u8 key_capture = 11;    // captures and queen promotions
constexpr u8 key_check = 12;      // quiet checks while not in check; under-promotions
constexpr u8 key_quiet = 13;      // everything else, and moves put back to the end

// A position has at most 218 legal moves, and the generator can add two
// en-passant captures that turn out illegal: 255 entries, the most a u8 count
// can say, hold every list, and 255 stays free as "no index". Only moves with
// a key below 13 are put back to the end of the order, and they get key 13 on
// the way, so between two sorts each entry is put back at most once: twice
// the entries always fit in the order array.
constexpr int list_capacity = 255;
constexpr int order_capacity = 2 * list_capacity;
constexpr u8 no_index = 255;

// The identity of a move: from square, and the to square with the promotion
// index in bits 6-7. A from byte of 64 or more means no move.
struct move_key {
    u8 from = no_square;
    u8 to = no_square;
};

constexpr u8 square_mask = 63;

constexpr move_key make_move_key(const Move& m) {
    return {m.from, static_cast<u8>(m.to | (m.promotion_index() << promotion_shift))};
}
constexpr bool is_move(move_key k) { return k.from < square_count; }

// Ascends along a list in generation order: from square, to square, then
// the promotions queen, rook, bishop, knight.
constexpr int entry_key(const s_list_entry& e) {
    return e.move.from * 256 + e.move.to * 4 + (e.move.promotion_index() ^ 3);
}
constexpr int move_key_value(move_key k) {
    return k.from * 256 + (k.to & square_mask) * 4 + ((k.to >> promotion_shift) ^ 3);
}

// The list part of the per-ply record.
struct s_move_list {
    s_list_entry moves[list_capacity];
    u8 count = 0;
    u8 legal = 0;        // count minus the entries found illegal
    u8 exact_count = 0;  // entries whose result turned out exact
    u8 exact_draws = 0;  // of these, the ones scored 0 pawns
    u8 order[order_capacity];
    u16 next_pos = 0;   // position in order of the next entry to hand out
    u16 order_end = 0;  // valid positions in order
    u8 current = 0;     // the index most recently handed out
    u8 captures_only = 0;
    u8 in_check = 0;
    // A sort put off by sort_by_key_first: only order[0] is in place, and
    // the rest follows from these when a second entry is asked for.
    u8 sort_pending = 0;
    u8 pending_first_key = 0;           // order[0]'s key when it was sorted
    i16 pending_scores[list_capacity];  // score keys of the entries when they were sorted
};

inline void list_init(s_move_list& list, u8 captures_only) {
    list.count = list.legal = list.exact_count = list.exact_draws = 0;
    list.next_pos = list.order_end = 0;
    list.current = 0;
    list.captures_only = captures_only;
    list.sort_pending = 0;
}

inline void list_done(s_move_list& list, bool in_check) {
    list.in_check = in_check;
    list.legal = list.count;
}

// Bisection over the generation order.
bool find_move(const s_move_list& list, move_key key, u8& index);

inline void restart(s_move_list& list) {
    list.next_pos = 0;
    list.order_end = list.count;
}

// Completes a sort that sort_by_key_first put off.
void finish_sort(s_move_list& list);

inline bool next_index(s_move_list& list, u8& index) {
    if (list.next_pos >= list.order_end) return false;
    if (list.sort_pending && list.next_pos > 0) finish_sort(list);
    index = list.order[list.next_pos++];
    assert(index < list.count);
    list.current = index;
    return true;
}

// The move just handed out comes again after all the others.
inline void requeue_current(s_move_list& list) {
    if (list.next_pos > 0 && list.order_end < order_capacity)
        list.order[list.order_end++] = list.order[list.next_pos - 1];
}

// The move just handed out comes again next.
inline void step_back(s_move_list& list) {
    if (list.next_pos > 0) --list.next_pos;
}

// By key, ties by ordering score; then restart.
void sort_by_key(s_move_list& list, const s_score* scores);
// The same order as sort_by_key, but when a single entry comes first only
// that one is placed now, and the others when a second entry is asked for:
// most nodes are left after their first move and need no more.
void sort_by_key_first(s_move_list& list, const s_score* scores);
// By root score alone; then restart.
void sort_by_score(s_move_list& list, const s_score* root_scores);
