// The game record (start position and moves) and the game in play (record,
// current position, its legal moves and a cursor for undo and redo).
#pragma once

#include "board/keuze_lijst.h"
#include "notation/parse.h"

class c_notatie : public c_basis_stelling {
public:
    static constexpr int max_moves = 500;

    Move moves[max_moves];
    u16 count = 0;

    c_notatie() { copy_board_state(begin_stelling); }

    bool get_move(int index, Move& out) const {
        if (index < 0 || index >= count) return false;
        out = moves[index];
        return true;
    }
    // Stores at index (at most count) and cuts off the later moves.
    bool put_move(int index, const Move& m) {
        if (index < 0 || index >= max_moves || index > count) return false;
        moves[index] = m;
        count = static_cast<u16>(index + 1);
        return true;
    }
    bool truncate(int n) {
        if (n < 0 || n >= count) return false;
        count = static_cast<u16>(n);
        return true;
    }
    void reset_to_start() { set_start(begin_stelling); }
    void set_start(const c_basis_stelling& state) {
        copy_board_state(state);
        count = 0;
    }
    bool full() const { return count >= max_moves; }
    // The game began from a position other than the standard start.
    bool set_up() const;
};

// What a move text names among the legal moves.
enum class e_move_lookup : u8 { found, not_a_move, no_single_move };
// What became of a move offered to be played.
enum class e_play_outcome : u8 { played, not_legal, record_full };

// The one path from a move (typed, read from a file or the book, or chosen by
// a player) to a played and recorded move: every front end, file reader and
// game maker finds, plays and records its moves here.
class c_partij : public c_notatie {
public:
    c_stelling position;
    u16 cursor = 0;
    // The legal moves of position, check flags exact; kept in step with every change.
    c_keuze_lijst legal_moves{&position};

    c_partij() { reset(); }
    explicit c_partij(const c_basis_stelling& state) : c_partij() { set_position(state); }
    c_partij(const c_partij&) = delete;
    c_partij& operator=(const c_partij&) = delete;

    void reset();
    void set_position(const c_basis_stelling& state);
    void load_record(const c_notatie& record);
    // Plays the move at the cursor as given; a full record refuses it and nothing changes.
    bool append_move(const Move& m);
    bool redo(Move& out);
    bool undo();

    // The single legal move the text (or the parsed text) names, with its check flag.
    e_move_lookup find_move(ParseBuffer buffer, Move& m) const;
    bool find_move(const ParsedMove& parsed, Move& m) const;
    // Its place in legal_moves, or -1 when the parsed text names no single move.
    int find_index(const ParsedMove& parsed) const;
    // Plays a legal move with its notation marks set from the legal moves (the
    // marks a move from elsewhere carries do not count); m is then the move as
    // recorded. Nothing changes unless it is played.
    e_play_outcome play_legal(Move& m);
    // The same for the move at that place in legal_moves.
    e_play_outcome play_listed(int index, Move& played);
    // Gives the last move played the no-reply flag, so it prints as mate.
    void mark_final_move();
    // The side to move has no legal move: the other side has won when it is in
    // check, otherwise a draw.
    int result_without_moves() const;
    bool record_full() const { return cursor >= max_moves; }
    // Makes room in a full record for a game that goes on: the record starts
    // again from the position before its last kept_moves moves, which are all
    // the repetition and fifty-move rules can still need. half_moves_before:
    // without capture or pawn move before the old start; the answer is the
    // same for the new start.
    static constexpr int kept_moves = max_moves / 2;
    int make_room(int half_moves_before);

private:
    int listed_index(const Move& m) const;
};
