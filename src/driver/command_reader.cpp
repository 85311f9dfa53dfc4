#include "driver/command_reader.h"

#include <cstring>
#include <iostream>

#include "driver/console_help.h"
#include "driver/xboard_adapter.h"
#include "notation/print.h"

namespace {

constexpr char end_of_input_command[] = ":x";
constexpr unsigned char reserved_byte = 255;  // the parser would take it for the start of the text

bool is_blank(char c) { return c == ' ' || c == '\t'; }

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

char console_command(char (&line)[command_line_size]) {
    if (const char word = console_word_command(line); word != 0) return word;
    const std::size_t length = std::strlen(line);
    if (length == 0) return 'v';
    if (length == 1 && line[0] != 'z') return line[0];
    if (line[0] == ':' || line[0] == '!') return line[0];
    return no_command;
}

}  // namespace

char read_command(c_input_lines& input, c_interactie& controller, s_xboard_session& session,
                  char (&line)[command_line_size], Move& typed) {
    for (;;) {
        if (session.output.console()) std::cout << '\n' << console_prompt << std::flush;
        // A session piped from a file ends with its input, as after ":x"; so
        // does a protocol session whose replies can no longer be written.
        if ((session.output.protocol() && !std::cout) || !input.next_line(line)) {
            set_line(line, end_of_input_command);
            return end_of_input_command[0];
        }
        if (input.last_line_too_long()) {
            reject_move(session.output, line);
            continue;
        }
        trim_blanks(line);
        bool user_move = false;
        if (session.output.protocol()) {
            const char command = xboard_line_command(controller, session, line);
            if (command == no_command) continue;
            user_move = command == a_user_move;
            if (!user_move && command != not_a_protocol_word) return command;
        } else if (const char command = console_command(line); command != no_command) {
            return command;
        }
        // xboard sends a usermove in coordinates, an underpromotion with its lower-case letter.
        if (user_move &&
            find_coordinate_move(controller.game().legal_moves.moves, controller.game().legal_moves.count, line, typed))
            return 'z';
        if (recognise_typed_move(controller, line, typed)) return 'z';
        // The second protocol's moves come as "usermove"; a GUI takes back the one refused.
        if (user_move)
            std::cout << "Illegal move: " << line << std::endl;
        else
            reject_move(session.output, line);
        // The line ended the analysis: it goes on with the position as it was.
        if (session.analysing) {
            set_line(line, analyse_command);
            return analyse_command[0];
        }
    }
}
