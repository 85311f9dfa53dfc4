// The pieces of PGN text the plain export and the annotated one share: the
// movetext's lines, the tag pairs, move numbers and the result word.
#pragma once

#include <ostream>
#include <string>

#include "files/game_file.h"

constexpr int pgn_line_limit = 80;

// Movetext words joined by blanks into lines of at most 80 characters.
class c_pgn_lines {
public:
    explicit c_pgn_lines(std::ostream& stream) : os(stream) {}
    void word(const std::string& text);
    void end_line();

private:
    std::ostream& os;
    int column = 0;
};

// An unknown code is written as a game without a result rather than read
// out of the table's bounds.
const char* result_word(int code);
// "12." before a white move; "12..." before a first move that is black's.
std::string move_number_word(const c_notatie& record, int index);
// "12." or "12..." for the move at index, whichever side plays it.
std::string full_move_number_word(const c_notatie& record, int index);
// The seven-tag roster, each from the tags read with the game when they have
// it; then the other tags read, in their order. Result, SetUp and FEN are the
// game's own, and a ply count would no longer fit a game played on.
std::ostream& write_tag_pairs(std::ostream& os, const s_pgn_tags& tags, const char* result);
// A game from a set-up position carries that position, so that it reads back as itself.
std::ostream& write_set_up_tags(std::ostream& os, const c_notatie& record);
