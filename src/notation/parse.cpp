// Placeholder until the parser lands: nothing parses.
#include "notation/parse.h"


void set_parse_text(ParseBuffer& buffer, const char* text) {
    unsigned n = 0;
    while (n < sizeof buffer.text && text[n]) { buffer.text[n] = text[n]; ++n; }
    if (n < sizeof buffer.text) buffer.text[n] = 0;
    buffer.pos = 0;
}
int parse_move(ParseBuffer&, ParsedMove&) { return -1; }
int parse_placement(ParseBuffer&, u8&, Square&) { return -1; }
bool match_move(const Move*, int, const ParsedMove&, int&) { return false; }
