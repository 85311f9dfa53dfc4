// Game files: plain text game scores, read and written, and the standard
// PGN export that other chess programs read.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/game_tags.h"

class c_text_input;

// What the benchmark counts while the reader replays a file.
struct s_game_file_counts {
    u32 games = 0;            // result words read
    u32 moves_played = 0;     // moves found legal and played
    u32 moves_generated = 0;  // legal moves of every position a move was looked up in
    u32 max_moves = 0;        // the most legal moves seen in one such position
};

// Statuses of the reader.
constexpr int game_file_read = 0;
constexpr int game_file_cannot_open = 1;     // or cannot allocate
constexpr int game_file_too_long = 2;        // a token of more than 39 characters
constexpr int game_file_not_a_move = 3;      // a token the move parser refuses
constexpr int game_file_bad_setup = 4;       // a FEN tag that is no legal position, or stands after moves
constexpr int game_file_no_single_move = 5;  // a move that fits no legal move, or more than one
constexpr int game_file_no_game = 6;         // the file holds no game, or not the one asked for

// Which game of a file to deliver, and where its tags go.
struct s_game_choice {
    static constexpr int last = 0;
    int number = last;            // 1 for the file's first game; 0 for its last
    c_game_tags* tags = nullptr;  // the tags of the game delivered, when given
};

// Replays every game of the file, each move checked against the legal moves:
// from the start position, or from the position of a FEN tag (unless a SetUp
// tag says "0"). Move suffixes (!, ?), NAGs ($n), variations, ';' comments
// and '%' lines are passed over. On 0 the target holds the last game (a last
// game without a result is delivered unfinished, result 3) and result_code
// its result; on any other status neither is touched. The result word ends a
// game; a game's tag sections stand before its moves. Messages (and, when
// verbose, the echo) go to the messages stream.
int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose, s_game_file_counts* counts,
                   std::ostream& messages);
// The same for the chosen game: reading stops after it, so that later games
// are neither shown nor checked. A file with fewer games says so.
int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose, s_game_file_counts* counts,
                   std::ostream& messages, const s_game_choice& choice);
// The same from input already open; name is shown in the messages.
int read_game_input(c_text_input& input, const char* name, c_notatie& target, int& result_code, bool verbose,
                    s_game_file_counts* counts, std::ostream& messages, const s_game_choice& choice = {});

// One game of a file as a review reads it: when a move in it is not legal,
// the game holds the moves before it, and the move's text and place.
struct s_read_game {
    c_notatie record;
    int result_code = result_none;
    c_game_tags tags;
    bool cut = false;
    std::string refused_move;
    u32 line = 0, column = 0;
};
// Every game of the file; a move that is not legal ends its game there, and
// the file goes on with the next game. Any other fault (a text that is not a
// move, a bad FEN tag, no game at all) ends the reading with its status, the
// message naming the file, line and column.
int read_every_game(const char* file_name, std::vector<s_read_game>& games, std::ostream& messages);

// 0 written, 1 cannot open or write.
int write_game_file(const c_notatie& record, int result_code, const char* file_name, std::ostream& messages);
// The game as the file holds it: SetUp and FEN tags when it began from a set-up
// position, numbered move pairs, then the result word.
std::ostream& write_game_text(std::ostream& os, const c_notatie& record, int result_code);

// Who played each side and when, for the PGN tags, unless the tags read with
// the game say otherwise.
struct s_pgn_tags {
    const char* white = "?";
    const char* black = "?";
    const char* date = "????.??.??";  // YYYY.MM.DD
    const c_game_tags* read = nullptr;
};

// Standard PGN: the seven-tag roster (the tags read with the game where they
// give a value), the other tags read, SetUp/FEN when set up, moves numbered
// "1." in lines of at most 80 characters, then the result.
std::ostream& write_pgn_text(std::ostream& os, const c_notatie& record, int result_code, const s_pgn_tags& tags);
// 0 written, 1 cannot open or write; an empty name writes "par.pgn".
int write_pgn_file(const c_notatie& record, int result_code, const s_pgn_tags& tags, const char* file_name,
                   std::ostream& messages);
