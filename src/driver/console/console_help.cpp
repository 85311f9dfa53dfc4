#include "driver/console/console_help.h"

#include <cassert>
#include <cstring>
#include <string>
#include <string_view>

#include "control/player_options.h"

namespace {

constexpr char quit_command_text[] = ":x";

// Each line at most 79 characters, so that it fits an old terminal.
constexpr const char* help_lines[] = {
    "moves      e4  exd5  Nf3  Nbd2  e8=Q  e2-e4  e2e4  e7e8n  O-O  O-O-O",
    "           letters K Q R B N, or Dutch K D T L P; Tab completes a move",
    "computer   !s plays the side to move   !p plays the other side",
    "           !c plays both sides   !a analyses   !. stops the computer",
    "           !t thinking output off and on",
    "clock      !5 five minutes for the game (any number of minutes)",
    "take back  t a half-move   T a full move   b to the start",
    "replay     v or an empty line one move   e to the end",
    "files      :L :W game   :P PGN   :l :w position   (a file name may follow)",
    "           :n new game",
    "chess960   chess960 N a Chess960 game from start N (0-959), alone a random one",
    "display    i the board again   r clear the screen   u Unicode board on/off",
    "strength   :s strong or :s classic search player   :e 1400 level, :e 0 full",
    "           :m 3 best lines in analysis   hint the strong player's move",
    "book       :b FILE a Polyglot book first, :b 0 our own   :B 1 its best move",
    "review     review the game (review FILE also writes its PGN)",
    "leaving    quit, exit or :x      help WORD details, as help :e",
};

struct s_command_details {
    const char* names[3];  // the ways of typing it, as "help" names it
    const char* text;
};

// One row a command: what "help WORD" says of it. In a player option's
// text, {range} stands for the range the table of player options gives it.
constexpr s_command_details command_details[] = {
    {{"!s"}, "!s  the computer plays the side to move, you the other side"},
    {{"!p"}, "!p  you play the side to move, the computer the other side"},
    {{"!c"}, "!c  the computer plays both sides"},
    {{"!a"}, "!a  the computer analyses for the side to move but never moves"},
    {{"!."}, "!.  stop the computer: both sides are yours again"},
    {{"!t"}, "!t  the computer's thinking output off, and on again"},
    {{"!n", "!5", "clock"}, "!n  n minutes for the whole game: !5 gives five minutes"},
    {{"t", "T"}, "t   take back a half-move; T a full move (two half-moves)"},
    {{"b"}, "b   take back every move, back to the start"},
    {{"v", "e"}, "v   (or an empty line) replay one taken-back move; e replays them all"},
    {{":n"}, ":n  a new game"},
    {{"chess960"},
     "chess960 N  a new Chess960 game from start position N (0-959, 518 is the usual start); chess960 alone "
     "draws the start at random. Castle with O-O and O-O-O, or as the king taking its own rook"},
    {{":L", ":W"}, ":L FILE [N] loads the file's last game (or its N-th); :W FILE writes the game (default par)"},
    {{":P"}, ":P FILE  exports the game as standard PGN (default par.pgn)"},
    {{":l", ":w"}, ":l FILE loads a position (piece lists, FEN or EPD); :w FILE writes one (default pos)"},
    {{":s"}, ":s strong, :s classic  the search player from now on; :s alone names it"},
    {{":e", "level"},
     ":e ELO  the strong player plays at that strength, {range}; :e 0 full strength; :e alone names it"},
    {{":m", "lines"}, ":m N  the strong player's analysis shows its N best lines ({range}); :m alone says how many"},
    {{":b", "book"},
     ":b FILE  the Polyglot book in FILE answers before our own book; :b 0 our own book alone; "
     ":b alone names it"},
    {{":B"}, ":B 1  the Polyglot book plays its best move; :B 0 a move drawn by its weights; :B alone says which"},
    {{"hint"},
     "hint  the move the strong player would play here at full strength, with its line and evaluation; "
     "it changes nothing"},
    {{"review"},
     "review [FILE]  the strong player goes over the game: each move's evaluation and class (?! ? ?\?), "
     "the better move after a mistake, each side's summary and a graph; FILE receives the reviewed PGN. "
     "For a PGN file: pawnstorm --review FILE"},
    {{"i", "r", "u"}, "i   the board again; r clears the screen first; u the board with chess symbols, or letters"},
    {{"help", "h"}, "help  the commands; help WORD one command's details"},
    {{"quit", "exit", ":x"}, "quit  (or exit, :x) end the program"},
};

constexpr std::string_view range_mark = "{range}";

// The text with the option's range in place of its mark.
std::string details_text(const s_command_details& command) {
    std::string text = command.text;
    const std::size_t mark = text.find(range_mark);
    if (mark == std::string::npos) return text;
    const s_option_row* row = find_console_option(command.names[0][1]);
    assert(row);
    return text.replace(mark, range_mark.size(), range_text(row->range));
}

bool is_word(const char* line, const char* word) {
    const std::size_t length = std::strlen(word);
    return std::strncmp(line, word, length) == 0 && (line[length] == 0 || line[length] == ' ');
}

// Words in lines that fit an old terminal, the later lines indented.
void print_wrapped(std::ostream& out, const char* text) {
    constexpr std::size_t width = 79;
    constexpr char indent[] = "    ";
    std::string line;
    const char* word = text;
    while (*word) {
        const char* end = std::strchr(word, ' ');
        if (!end) end = word + std::strlen(word);
        const std::string piece(word, end);
        if (!line.empty() && line.size() + 1 + piece.size() > width) {
            out << line << '\n';
            line = indent;
        }
        if (!line.empty() && line != indent) line += ' ';
        line += piece;
        word = *end ? end + 1 : end;
    }
    out << line << std::endl;
}

}  // namespace

const char* text_after_word(const char* line) {
    while (*line && *line != ' ') ++line;
    while (*line == ' ') ++line;
    return line;
}

char console_word_command(char (&line)[command_line_size]) {
    if (is_word(line, "help")) return help_command;
    if (std::strcmp(line, "hint") == 0) return hint_command;
    if (is_word(line, "review")) return review_command;
    if (is_word(line, "chess960")) return chess960_command;
    if (std::strcmp(line, "quit") == 0 || std::strcmp(line, "exit") == 0) {
        set_line(line, quit_command_text);
        return quit_command_text[0];
    }
    return 0;
}

void print_console_help(std::ostream& out) {
    for (const char* text : help_lines) out << '\n' << text;
    out << std::endl;
}

void print_command_details(std::ostream& out, const char* typed) {
    for (const s_command_details& command : command_details)
        for (const char* name : command.names)
            if (name && std::strcmp(name, typed) == 0) {
                print_wrapped(out, details_text(command).c_str());
                return;
            }
    out << "? help: no command " << typed << "; help alone lists them" << std::endl;
}
