#include "driver/command_reader.h"

#include <cstring>
#include <iostream>

#include "driver/xboard_adapter.h"

namespace {

constexpr char end_of_input_command[] = ":x";
constexpr unsigned char reserved_byte = 255;  // the parser would take it for the start of the text

enum class e_line_read : u8 { read, too_long, end_of_input };

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Reads one line whole. A line of more than 79 characters (its CR LF or LF
// end not counted) is too long and discarded whole: the line holds its first
// 79 characters for the answer, and no part of it is read as a further line.
e_line_read read_line(char (&line)[command_line_size]) {
    int length = 0;
    int c = 0;
    bool any = false;
    bool carriage_return = false;  // the last character read, kept back: it may end the line
    bool too_long = false;
    while ((c = std::cin.get()) != EOF && c != '\n') {
        any = true;
        if (carriage_return) {
            if (length < max_line_length)
                line[length++] = '\r';
            else
                too_long = true;
        }
        carriage_return = c == '\r';
        if (carriage_return) continue;
        if (length < max_line_length)
            line[length++] = static_cast<char>(c);
        else
            too_long = true;
    }
    line[length] = 0;
    if (!any && c == EOF) return e_line_read::end_of_input;
    return too_long ? e_line_read::too_long : e_line_read::read;
}

// Blanks before and after a command or a move mean nothing.
void trim_blanks(char (&line)[command_line_size]) {
    int length = static_cast<int>(std::strlen(line));
    while (length > 0 && is_blank(line[length - 1])) --length;
    line[length] = 0;
    int first = 0;
    while (is_blank(line[first])) ++first;
    if (first > 0) std::memmove(line, line + first, static_cast<std::size_t>(length - first + 1));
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
        const e_line_read outcome = read_line(line);
        // A session piped from a file ends with its input, as after ":x".
        if (outcome == e_line_read::end_of_input) {
            set_line(line, end_of_input_command);
            return end_of_input_command[0];
        }
        if (outcome == e_line_read::too_long) {
            reject_move(controller.output, line);
            continue;
        }
        trim_blanks(line);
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
