// The character level of the game file reader: it tells tag sections,
// comments, variations, escape lines and tokens apart, echoes them tidily
// when verbose, keeps the line and column, and hands each complete tag
// section and token to its listener.
#pragma once

#include <ostream>

#include "board/types.h"
#include "files/file_text.h"

// What the scanner finds; each returns a reader status, 0 to read on.
class c_scan_listener {
public:
    virtual ~c_scan_listener() = default;
    // The text between '[' and ']' (or the end of its line).
    virtual int tag_read(const char* text) = 0;
    // A token of 1 to 39 characters.
    virtual int token_read(const char* token, int length) = 0;
    // A token that reached a 40th character; its first 39.
    virtual int token_too_long(const char* first_characters) = 0;
};

class c_game_file_scanner {
public:
    c_game_file_scanner(std::ostream& messages, bool echo, c_scan_listener& found)
        : out(messages), verbose(echo), listener(found) {}

    // The next character of the file, or end_of_file; returns the listener's
    // status when it is not 0.
    int take(int c);
    u32 line_number() const { return line; }
    u32 column_number() const { return column; }

private:
    enum class e_state : u8 { between_tokens, tag_section, comment, line_comment, escape_line, variation, in_token };
    static constexpr int tag_capacity = 255;  // characters of a tag kept; a FEN needs fewer than 100

    void advance_line_and_column(int c);
    int take_in_state(int c);
    void start_section_or_token(int c);
    void skip_section(int c, bool section_ends, const char* closing);
    void skip_variation(int c);
    int take_tag_character(int c);
    int extend_token(int c);
    void echo(int c) {
        if (verbose && c != end_of_file) out.put(static_cast<char>(c));
    }

    std::ostream& out;
    const bool verbose;
    c_scan_listener& listener;
    e_state state = e_state::between_tokens;
    e_state after_comment = e_state::between_tokens;  // a comment may stand inside a variation
    int variation_depth = 0;
    bool at_line_start = true;
    char token[longest_token + 1] = {};
    int token_length = 0;
    char tag[tag_capacity + 1] = {};
    int tag_length = 0;
    bool in_quotes = false;
    bool escaped = false;
    u32 line = 1;
    u32 column = 1;
};
