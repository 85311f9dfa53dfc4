#include "driver/command_reader.h"

#include <cstring>
#include <iostream>

#include "driver/xboard_adapter.h"

namespace {

constexpr char end_of_input_command[] = ":x";
constexpr unsigned char reserved_byte = 255;  // the parser would take it for the start of the text

// Reads at most 79 characters of a line; when the line is longer, the 80th
// character is dropped in place of the line end and the rest is the next line.
// False at the end of input with nothing read.
bool read_line(char (&line)[command_line_size]) {
    int length = 0;
    int c = 0;
    while (length < max_line_length && (c = std::cin.get()) != EOF && c != '\n') line[length++] = static_cast<char>(c);
    if (length == 0 && c == EOF) return false;
    if (length == max_line_length) std::cin.get();
    // Lines typed on other systems may end in a carriage return.
    if (length > 0 && line[length - 1] == '\r') --length;
    line[length] = 0;
    return true;
}

bool has_reserved_byte(const char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) == reserved_byte) return true;
    return false;
}

bool recognise_typed_move(const c_interactie& controller, const char* line, Move& typed) {
    if (has_reserved_byte(line)) return false;
    ParseBuffer buffer;
    set_parse_text(buffer, line);
    return controller.recognise_move(buffer, typed);
}

void reject_move(const s_output& output, const char* line) {
    if (output.protocol())
        report_xboard_error("unknown command", line);
    else
        std::cout << '?' << std::flush;
}

char console_command(const char (&line)[command_line_size]) {
    const std::size_t length = std::strlen(line);
    if (length == 0) return 'v';
    if (length == 1 && line[0] != 'z') return line[0];
    if (line[0] == ':' || line[0] == '!') return line[0];
    return no_command;
}

}  // namespace

char read_command(c_interactie& controller, char (&line)[command_line_size], Move& typed) {
    for (;;) {
        if (controller.output.console()) std::cout << "\n> " << std::flush;
        // A session piped from a file ends with its input, as after ":x".
        if (!read_line(line)) {
            set_line(line, end_of_input_command);
            return end_of_input_command[0];
        }
        if (controller.output.protocol()) {
            if (const char command = xboard_line_command(controller, line); command != not_a_protocol_word) {
                if (command != no_command) return command;
                continue;
            }
        } else if (const char command = console_command(line); command != no_command) {
            return command;
        }
        if (recognise_typed_move(controller, line, typed)) return 'z';
        reject_move(controller.output, line);
    }
}
