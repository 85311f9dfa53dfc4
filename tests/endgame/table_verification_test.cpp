// Every legal entry of the generated tables checked against our own legal-move
// generator: the stored distance must follow from the values after each move.
#include <gtest/gtest.h>

#include <string>

#include "board/keuze_lijst.h"
#include "table_fixture.h"

namespace {

// The strong king's squares in a piece table; piece_entry picks one by the bits above bit 12.
constexpr Square triangle_squares[triangle_size] = {0, 1, 2, 3, 9, 10, 11, 18, 19, 27};

// The squares of one table entry, strong side white.
struct s_entry {
    // 0 when the strong side (white) is to move, 1 when the weak side is, since place sets
    // state.side to strong ^ side.
    int side;
    Square strong_king, weak_king, man;
};

// Bit 0 is the side to move, bits 1–6 the weak king, bits 7–12 the strong king, and the bits above
// are the pawn's rank less one; e.g. offset 8195 gives side 1, weak king 1, strong king 0 and
// make_square(file, 2).
s_entry pawn_entry(u32 offset, int file) {
    return {static_cast<int>(offset & 1), static_cast<Square>((offset >> 7) & 63),
            static_cast<Square>((offset >> 1) & 63),
            static_cast<Square>(make_square(file, static_cast<int>(offset >> 13) + 1))};
}

// Same side and weak-king bits as pawn_entry, but bits 7–12 hold the extra man and the high bits
// index triangle_squares.
s_entry piece_entry(u32 offset) {
    return {static_cast<int>(offset & 1), triangle_squares[offset >> 13], static_cast<Square>((offset >> 1) & 63),
            static_cast<Square>((offset >> 7) & 63)};
}

// False when two men share a square.
bool place(const s_entry& e, Color strong, u8 man_type, c_basis_stelling& state) {
    // Overlapping men make no position, so the caller skips that offset instead of probing it.
    if (e.strong_king == e.weak_king || e.man == e.strong_king || e.man == e.weak_king) return false;
    state.clear();
    state.board[e.strong_king] = make_piece(strong, king);
    state.board[e.weak_king] = make_piece(strong ^ 1, king);
    state.board[e.man] = make_piece(strong, man_type);
    state.moved = square_set(e.strong_king) | square_set(e.weak_king) | square_set(e.man);
    state.side = static_cast<Color>(strong ^ e.side);
    return true;
}

// What the values after every legal move say about the position.
struct s_replies {
    int count = 0;
    // -1 means no reply of that kind was seen; distances are read from the side to move after the
    // reply.
    int shortest_loss = -1, longest_win = -1, shortest_win = -1;
    bool draw = false, invalid = false;
};

s_replies replies_of(c_stelling& pos) {
    s_replies r;
    c_keuze_lijst list(&pos);
    list.fill();
    r.count = list.count;
    for (const Move& m : list) {
        // Each reply is probed from the opponent's view and undone at once, so pos is unchanged
        // when the loop ends.
        const u8 saved = pos.make_move(m);
        const s_answer a = answer_of(probe_endgame(pos));
        pos.unmake_move(m, saved);
        if (a.kind == s_answer::loss && (r.shortest_loss < 0 || a.moves < r.shortest_loss)) r.shortest_loss = a.moves;
        if (a.kind == s_answer::win) {
            if (a.moves > r.longest_win) r.longest_win = a.moves;
            if (r.shortest_win < 0 || a.moves < r.shortest_win) r.shortest_win = a.moves;
        }
        r.draw |= a.kind == s_answer::draw;
        r.invalid |= a.kind == s_answer::invalid;
    }
    return r;
}

// Empty when the stored value agrees with the replies, else what is wrong.
std::string disagreement(i8 stored, c_stelling& pos) {
    const s_replies r = replies_of(pos);
    // table_draw is mapped to 63, a value answer_of reads as a draw.
    const s_answer a = answer_of(stored == table_draw ? i8{63} : stored);
    if (r.invalid) return "a reply has no valid value";
    // With no legal move only mate, stored as a loss in 0, or stalemate, stored as a draw, are
    // accepted.
    if (r.count == 0) {
        if (pos.side_in_check()) return a.kind == s_answer::loss && a.moves == 0 ? "" : "checkmate not stored as -127";
        return a.kind == s_answer::draw ? "" : "stalemate not stored as a draw";
    }
    switch (a.kind) {
        case s_answer::win:
            // A win in n needs its fastest reply to leave the opponent lost in n - 1: for a win in
            // 3 the shortest loss among replies must be 2.
            return r.shortest_loss == a.moves - 1 ? "" : "win without a reply losing one move sooner";
        case s_answer::loss:
            if (a.moves == 0) return "mate stored with moves left";
            // Every reply must win for the opponent, and the longest of those wins is the best
            // defence, which must equal the stored distance.
            if (r.draw || r.shortest_loss >= 0) return "loss with a reply that does not win";
            return r.longest_win == a.moves ? "" : "loss whose longest defence differs";
        case s_answer::draw:
            if (r.shortest_loss >= 0) return "draw with a winning move";
            return r.draw ? "" : "draw without a drawing move";
        default:
            return "invalid stored value";
    }
}

struct s_table_summary {
    int legal = 0;
    int longest_strong_win = 0;
};

// Checks every legal entry of one table; entry(offset) gives its squares.
template <class Entry>
s_table_summary verify_table(int table_class, u8 man_type, Entry entry) {
    s_table_summary summary;
    const i8* table = endgame_table[table_class];
    c_basis_stelling state;
    c_stelling pos;
    for (u32 offset = 0; offset < endgame_table_size[table_class]; ++offset) {
        const s_entry e = entry(offset);
        if (!place(e, white, man_type, state)) continue;
        pos = state;
        if (pos.check_sanity() != 0) continue;
        ++summary.legal;
        const i8 stored = table[offset];
        // The probe must return the stored byte, except that a stored table_draw comes back as
        // table_draw_value for the side to move.
        EXPECT_EQ(probe_endgame(pos), stored == table_draw ? table_draw_value[e.side] : stored) << offset;
        const std::string wrong = disagreement(stored, pos);
        if (!wrong.empty()) {
            ADD_FAILURE() << endgame_table_name[table_class] << " offset " << offset << ": " << wrong;
            // Stops at the first disagreement, so the summary then counts only the entries checked
            // so far.
            return summary;
        }
        // Only positions with the strong side to move count toward the longest win.
        if (e.side == 0 && is_table_win(stored) && win_moves(stored) > summary.longest_strong_win)
            summary.longest_strong_win = win_moves(stored);
    }
    return summary;
}

using GeneratedTables = loaded_tables;

TEST_F(GeneratedTables, QueenTableIsConsistentAndMatesWithinTenMoves) {
    const s_table_summary s = verify_table(class_queen, queen, piece_entry);
    EXPECT_GT(s.legal, 50000);
    EXPECT_EQ(s.longest_strong_win, 10);
}

TEST_F(GeneratedTables, RookTableIsConsistentAndMatesWithinSixteenMoves) {
    const s_table_summary s = verify_table(class_rook, rook, piece_entry);
    EXPECT_GT(s.legal, 50000);
    EXPECT_EQ(s.longest_strong_win, 16);
}

TEST_F(GeneratedTables, PawnTablesAreConsistent) {
    for (int file = 0; file < 4; ++file) {
        const s_table_summary s =
            verify_table(class_pawn_a + file, pawn, [file](u32 offset) { return pawn_entry(offset, file); });
        EXPECT_GT(s.legal, 30000) << file;
    }
}

}  // namespace
