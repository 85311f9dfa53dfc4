// The xboard protocol's words: what each one does, how it is matched, the
// error a bad argument earns, and what it does when it arrives while the
// computer searches. Adding a word is one row.
#pragma once

#include "board/types.h"
#include "driver/shared/input_interrupt.h"

enum class e_xboard_action : u8 {
    // Words that change nothing on the board: also carried out during an
    // analysis or a search on the opponent's time.
    ignore,
    level,
    move_time,
    depth,
    time,
    ping,
    post,
    nopost,
    ponder_on,
    ponder_off,
    hint,
    protover,
    option,
    memory,
    cores,
    variant,
    // Words about the game and who plays it.
    new_game,
    new_game_as_black,
    quit,
    computer_plays_other,
    computer_plays_side_to_move,
    computer_stops,
    undo,
    remove,
    usermove,
    setboard,
    analyze,
    exit_analysis,
};

// A word alone on its line, the first letters of the line, or the first word
// of the line (followed by a blank or nothing).
enum class e_match : u8 { exact, prefix, word };

struct s_xboard_word {
    const char* word;
    e_match match;
    e_xboard_action action;
    const char* error_kind;              // "Error (KIND): LINE" when its argument cannot be read; null: it has none
    e_line_during_search during_search;  // when it arrives while the computer thinks on its move
};

// The entry for the line, looking first at the second protocol's own words
// once it is spoken; null for a line that is no word of the protocol (a move, perhaps).
const s_xboard_word* find_xboard_word(const char* line, int protocol_version);

// The line after the word and the blanks that follow it.
const char* xboard_argument(const char* line, const s_xboard_word& entry);

// The word changes nothing on the board.
constexpr bool is_setting(e_xboard_action action) { return action < e_xboard_action::new_game; }

// Settings carried out at once during an analysis or a search on the
// opponent's time; any other line ends such a search and is read next.
bool answered_during_analysis(e_xboard_action action);
