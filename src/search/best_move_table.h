// The best-move table: for positions met in the search, the best move found
// there, tried first when the position comes again. It holds no scores and
// never cuts the search short.
#pragma once

#include "board/stelling.h"
#include "search/search_list.h"

class c_zet_tabel {
public:
    static constexpr int slot_count = 32768;
    static constexpr u32 slot_mask = slot_count - 1;
    static constexpr u8 in_use = 0x02;
    static constexpr u8 side_bit = 0x01;

    struct s_slot {
        u32 key = 0;    // the position's hash key
        u8 flags = 0;   // in_use, and the side to move in side_bit
        u8 ply = 0;     // distance from the root when stored
        move_key move;  // the best move found
    };

    s_slot slots[slot_count];

    // Empties every slot; keys, plies and moves stay.
    void table_clear() {
        for (s_slot& s : slots) s.flags = 0;
    }
    // Asks the processor for the position's slot ahead of a probe, so that the
    // fetch from memory overlaps the work done before it.
    void table_prefetch(const c_stelling& position) const { __builtin_prefetch(&slots[position.hash_key & slot_mask]); }
    // The hash key covers only the pieces, so the side to move is compared apart.
    bool table_probe(const c_stelling& position, move_key& move) const {
        const s_slot& s = slots[position.hash_key & slot_mask];
        if (!(s.flags & in_use) || (s.flags & side_bit) != position.side || s.key != position.hash_key) return false;
        move = s.move;
        return true;
    }
    // Entries stored nearer the root win: a deeper store never overwrites a
    // slot in use. Answers whether the store came from nearer the root than
    // the slot's ply, in use or not.
    bool table_store(const c_stelling& position, move_key move, u8 ply) {
        s_slot& s = slots[position.hash_key & slot_mask];
        if ((s.flags & in_use) && ply > s.ply) return false;
        const bool nearer = ply < s.ply;
        s.key = position.hash_key;
        s.flags = static_cast<u8>(position.side | in_use);
        s.ply = ply;
        s.move = move;
        return nearer;
    }
};
