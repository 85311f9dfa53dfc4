// Placeholder until the parser lands: nothing parses.
#include "notation/parse.h"

#include <cstring>

void set_parse_text(ParseBuffer& buffer, const char* text) {
    std::strncpy(buffer.text, text, sizeof buffer.text);
    buffer.pos = 0;
}
int parse_move(ParseBuffer&, ParsedMove&) { return -1; }
int parse_placement(ParseBuffer&, u8&, Square&) { return -1; }
bool match_move(const Move*, int, const ParsedMove&, int&) { return false; }
