#include "driver/console_help.h"

#include <cstring>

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
    "display    i the board again   r clear the screen   u Unicode board on/off",
    "leaving    quit, exit or :x",
};

}  // namespace

char console_word_command(char (&line)[command_line_size]) {
    if (std::strcmp(line, "help") == 0) return help_command;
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
