#include "files/game_file_scanner.h"

#include <array>

namespace {

// Characters that stand for themselves in PGN: they end a token in progress.
constexpr bool is_self_delimiting(int c) { return c == '(' || c == ')' || c == '{' || c == ';' || c == '$'; }

// Indexed by the character + 1, so that the end of the file (-1) has a place:
// looked up for every character of the file.
constexpr std::array<bool, 257> token_ends = [] {
    std::array<bool, 257> ends{};
    for (int c = end_of_file; c < 256; ++c)
        ends[static_cast<std::size_t>(c + 1)] =
            c == end_of_file || c == '.' || is_file_whitespace(c) || is_self_delimiting(c);
    return ends;
}();

bool is_token_end(int c) { return token_ends[static_cast<std::size_t>(c + 1)]; }

}  // namespace

int c_game_file_scanner::take(int c) {
    advance_line_and_column(c);
    const int status = take_in_state(c);
    at_line_start = c == '\n';
    return status;
}

void c_game_file_scanner::advance_line_and_column(int c) {
    if (c == '\n') {
        ++line;
        column = 1;
    } else if (c != end_of_file) {
        ++column;
    }
}

int c_game_file_scanner::take_in_state(int c) {
    switch (state) {
        case e_state::between_tokens:
            start_section_or_token(c);
            return 0;
        case e_state::tag_section:
            return take_tag_character(c);
        case e_state::comment:
            skip_section(c, c == '}' || c == end_of_file, "}");
            return 0;
        case e_state::line_comment:
            skip_section(c, c == '\n' || c == end_of_file, "");
            return 0;
        case e_state::escape_line:
            if (c == '\n' || c == end_of_file) state = e_state::between_tokens;
            return 0;
        case e_state::variation:
            skip_variation(c);
            return 0;
        case e_state::in_token:
            return extend_token(c);
    }
    return 0;
}

void c_game_file_scanner::start_section_or_token(int c) {
    switch (c) {
        case '[':
            echo(c);
            tag_length = 0;
            in_quotes = escaped = false;
            state = e_state::tag_section;
            return;
        case '{':
        case ';':
            echo(c);
            after_comment = e_state::between_tokens;
            state = c == '{' ? e_state::comment : e_state::line_comment;
            return;
        case '(':
            echo(c);
            variation_depth = 1;
            state = e_state::variation;
            return;
        default:
            break;
    }
    // A '%' in the first column escapes the whole line.
    if (c == '%' && at_line_start) {
        state = e_state::escape_line;
    } else if (!is_token_end(c) || c == '$' || c == ')') {
        token[0] = static_cast<char>(c);
        token_length = 1;
        state = e_state::in_token;
    }
}

// Comments are echoed and otherwise ignored.
void c_game_file_scanner::skip_section(int c, bool section_ends, const char* closing) {
    if (!section_ends) {
        echo(c);
        return;
    }
    if (verbose) out << closing << std::flush;
    state = after_comment;
}

// A variation (a line the game did not take) is echoed and skipped to its
// closing parenthesis, nested ones and comments within it included.
void c_game_file_scanner::skip_variation(int c) {
    echo(c);
    switch (c) {
        case '(':
            ++variation_depth;
            break;
        case ')':
            if (--variation_depth == 0) state = e_state::between_tokens;
            break;
        case '{':
            after_comment = e_state::variation;
            state = e_state::comment;
            break;
        case ';':
            after_comment = e_state::variation;
            state = e_state::line_comment;
            break;
        case end_of_file:
            state = e_state::between_tokens;
            break;
        default:
            break;
    }
}

// A tag section runs to its ']' or, at the latest, to the end of its line; a
// ']' inside the quoted value does not end it.
int c_game_file_scanner::take_tag_character(int c) {
    const bool ends = c == '\n' || c == end_of_file || (c == ']' && !in_quotes);
    if (!ends) {
        echo(c);
        if (escaped) {
            escaped = false;
        } else if (c == '\\' && in_quotes) {
            escaped = true;
        } else if (c == '"') {
            in_quotes = !in_quotes;
        }
        if (tag_length < tag_capacity) tag[tag_length++] = static_cast<char>(c);
        return 0;
    }
    if (verbose) out << "]\n" << std::flush;
    state = e_state::between_tokens;
    tag[tag_length] = 0;
    return listener.tag_read(tag);
}

int c_game_file_scanner::extend_token(int c) {
    if (is_token_end(c)) {
        state = e_state::between_tokens;
        token[token_length] = 0;
        if (int status = listener.token_read(token, token_length); status != 0) return status;
        if (is_self_delimiting(c)) start_section_or_token(c);
        return 0;
    }
    if (token_length == longest_token) {
        token[longest_token] = 0;
        return listener.token_too_long(token);
    }
    token[token_length++] = static_cast<char>(c);
    return 0;
}
