#include "driver/shared/command_line.h"

#include <cstring>

namespace {

constexpr unsigned char reserved_byte = 255;  // the parser would take it for the start of the text

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool has_reserved_byte(const char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) == reserved_byte) return true;
    return false;
}

}  // namespace

void set_line(char (&line)[command_line_size], const char* text) {
    std::strncpy(line, text, command_line_size - 1);
    line[command_line_size - 1] = 0;
}

void trim_blanks(char (&line)[command_line_size]) {
    int length = static_cast<int>(std::strlen(line));
    while (length > 0 && is_blank(line[length - 1])) --length;
    line[length] = 0;
    int first = 0;
    while (is_blank(line[first])) ++first;
    if (first > 0) std::memmove(line, line + first, static_cast<std::size_t>(length - first + 1));
}

bool recognise_move_text(const c_interactie& controller, const char* text, Move& m) {
    if (has_reserved_byte(text)) return false;
    ParseBuffer buffer;
    set_parse_text(buffer, text);
    return controller.recognise_move(buffer, m);
}
