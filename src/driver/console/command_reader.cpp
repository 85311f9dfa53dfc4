#include "driver/console/command_reader.h"

#include <cstring>
#include <iostream>

#include "driver/console/console_help.h"

namespace {

constexpr char end_of_input_command[] = ":x";
constexpr char no_command = 0;

char console_command(char (&line)[command_line_size]) {
    if (const char word = console_word_command(line); word != 0) return word;
    const std::size_t length = std::strlen(line);
    if (length == 0) return 'v';
    if (length == 1 && line[0] != 'z') return line[0];
    if (line[0] == ':' || line[0] == '!') return line[0];
    return no_command;
}

}  // namespace

char read_command(c_input_lines& input, const c_interactie& controller, const s_output& output,
                  char (&line)[command_line_size], Move& typed) {
    for (;;) {
        if (output.console()) std::cout << '\n' << console_prompt << std::flush;
        // A session piped from a file ends with its input, as after ":x".
        if (!input.next_line(line)) {
            set_line(line, end_of_input_command);
            return end_of_input_command[0];
        }
        if (!input.last_line_too_long()) {
            trim_blanks(line);
            if (const char command = console_command(line); command != no_command) return command;
            if (recognise_move_text(controller, line, typed)) return 'z';
        }
        std::cout << '?' << std::flush;
    }
}
