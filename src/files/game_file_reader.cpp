// The game file reader: a character scanner (between tokens, tag section,
// comment, rest-of-line comment, escape line, variation, token) that replays
// each move token on a working game.
#include <array>
#include <cstring>
#include <iomanip>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "board/fen.h"
#include "files/file_text.h"
#include "files/game_file.h"
#include "notation/print.h"

namespace {

constexpr int move_number_width = 4;
constexpr int move_echo_width = 10;
constexpr int long_form_list = 1;  // print_move_list style: long forms in columns of 10
constexpr int tag_capacity = 255;  // characters of a tag kept; a FEN needs fewer than 100

enum class e_reader_state : u8 { between_tokens, tag_section, comment, line_comment, escape_line, variation, in_token };

// Result code of a result word, or -1 for any other token.
int result_code_of(const char* token) {
    for (int code = result_white_won; code <= result_none; ++code)
        if (std::strcmp(token, result_texts[code]) == 0) return code;
    return -1;
}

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

// A move's suffix (!, ?, !!, ??, !?, ?!) says what the annotator thought of it.
bool is_suffix_mark(char c) { return c == '!' || c == '?'; }

// The name and the quoted value of a tag section's text ([Name "value"]).
void split_tag(const char* text, std::string& name, std::string& value) {
    while (is_file_whitespace(static_cast<unsigned char>(*text))) ++text;
    while (*text && *text != '"' && !is_file_whitespace(static_cast<unsigned char>(*text))) name += *text++;
    while (*text && *text != '"') ++text;
    if (!*text) return;
    for (++text; *text && *text != '"'; ++text) {
        if (*text == '\\' && text[1]) ++text;
        value += *text;
    }
}

class c_game_file_reader {
public:
    c_game_file_reader(std::ostream& messages, const char* file_name, bool echo, s_game_file_counts* game_counts,
                       std::unique_ptr<c_partij> working_game, std::unique_ptr<c_notatie> completed_game)
        : out(messages),
          name(file_name),
          verbose(echo),
          counts(game_counts),
          working(std::move(working_game)),
          completed(std::move(completed_game)) {}

    int read_all(c_text_input& input);
    // Hands over the last game of the file.
    void deliver(c_notatie& target, int& result_code) const;

private:
    void advance_line_and_column(int c);
    int take_character(int c);
    void start_section_or_token(int c);
    void skip_section(int c, bool section_ends, const char* closing);
    void skip_variation(int c);
    int take_tag_character(int c);
    int apply_tag();
    int set_up_from(const std::string& fen);
    int extend_token(int c);
    int finish_token();
    void finish_game(int code);
    int finish_file();
    int play_move_token();
    std::ostream& report_place();
    std::ostream& echo_padded(std::ostream& os, std::ios::fmtflags alignment, int width);
    void echo(int c) {
        if (verbose && c != end_of_file) out.put(static_cast<char>(c));
    }

    std::ostream& out;
    const char* name;
    const bool verbose;
    s_game_file_counts* const counts;
    // The game being read, and the last one completed.
    std::unique_ptr<c_partij> working;
    std::unique_ptr<c_notatie> completed;
    bool any_completed = false;
    int result = result_none;
    // Since the last result word: a move or a set-up position was read.
    bool game_started = false;
    // The game has filled the record: its further moves are passed over.
    bool record_filled = false;
    // A SetUp tag of this game said "0": a FEN tag is not to be used.
    bool set_up_refused = false;

    e_reader_state state = e_reader_state::between_tokens;
    e_reader_state after_comment = e_reader_state::between_tokens;  // a comment may stand inside a variation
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

int c_game_file_reader::read_all(c_text_input& input) {
    out << "-- " << name << " --" << std::endl;
    for (;;) {
        const int c = input.get();
        if (c == end_of_file) {
            if (input.read_failed()) {
                report_open_failure(out, name);
                return game_file_cannot_open;
            }
            if (verbose) out << std::endl << "-- EOF --" << std::endl;
        }
        advance_line_and_column(c);
        if (int status = take_character(c); status != game_file_read) return status;
        if (c == end_of_file) return finish_file();
        at_line_start = c == '\n';
    }
}

void c_game_file_reader::deliver(c_notatie& target, int& result_code) const {
    if (any_completed) {
        target.copy_board_state(*completed);
        for (int i = 0; i < completed->count; ++i) target.moves[i] = completed->moves[i];
        target.count = completed->count;
    }
    result_code = result;
}

void c_game_file_reader::advance_line_and_column(int c) {
    if (c == '\n') {
        ++line;
        column = 1;
    } else if (c != end_of_file) {
        ++column;
    }
}

int c_game_file_reader::take_character(int c) {
    switch (state) {
        case e_reader_state::between_tokens:
            start_section_or_token(c);
            return game_file_read;
        case e_reader_state::tag_section:
            return take_tag_character(c);
        case e_reader_state::comment:
            skip_section(c, c == '}' || c == end_of_file, "}");
            return game_file_read;
        case e_reader_state::line_comment:
            skip_section(c, c == '\n' || c == end_of_file, "");
            return game_file_read;
        case e_reader_state::escape_line:
            if (c == '\n' || c == end_of_file) state = e_reader_state::between_tokens;
            return game_file_read;
        case e_reader_state::variation:
            skip_variation(c);
            return game_file_read;
        case e_reader_state::in_token:
            return extend_token(c);
    }
    return game_file_read;
}

void c_game_file_reader::start_section_or_token(int c) {
    switch (c) {
        case '[':
            echo(c);
            tag_length = 0;
            in_quotes = escaped = false;
            state = e_reader_state::tag_section;
            return;
        case '{':
        case ';':
            echo(c);
            after_comment = e_reader_state::between_tokens;
            state = c == '{' ? e_reader_state::comment : e_reader_state::line_comment;
            return;
        case '(':
            echo(c);
            variation_depth = 1;
            state = e_reader_state::variation;
            return;
        default:
            break;
    }
    // A '%' in the first column escapes the whole line.
    if (c == '%' && at_line_start) {
        state = e_reader_state::escape_line;
    } else if (!is_token_end(c) || c == '$' || c == ')') {
        token[0] = static_cast<char>(c);
        token_length = 1;
        state = e_reader_state::in_token;
    }
}

// Comments are echoed and otherwise ignored.
void c_game_file_reader::skip_section(int c, bool section_ends, const char* closing) {
    if (!section_ends) {
        echo(c);
        return;
    }
    if (verbose) out << closing << std::flush;
    state = after_comment;
}

// A variation (a line the game did not take) is echoed and skipped to its
// closing parenthesis, nested ones and comments within it included.
void c_game_file_reader::skip_variation(int c) {
    echo(c);
    switch (c) {
        case '(':
            ++variation_depth;
            break;
        case ')':
            if (--variation_depth == 0) state = e_reader_state::between_tokens;
            break;
        case '{':
            after_comment = e_reader_state::variation;
            state = e_reader_state::comment;
            break;
        case ';':
            after_comment = e_reader_state::variation;
            state = e_reader_state::line_comment;
            break;
        case end_of_file:
            state = e_reader_state::between_tokens;
            break;
        default:
            break;
    }
}

// A tag section runs to its ']' or, at the latest, to the end of its line; a
// ']' inside the quoted value does not end it.
int c_game_file_reader::take_tag_character(int c) {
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
        return game_file_read;
    }
    if (verbose) out << "]\n" << std::flush;
    state = e_reader_state::between_tokens;
    tag[tag_length] = 0;
    return apply_tag();
}

// SetUp and FEN give the game its start position; every other tag is only shown.
int c_game_file_reader::apply_tag() {
    std::string tag_name, value;
    split_tag(tag, tag_name, value);
    if (tag_name == "SetUp") set_up_refused = value == "0";
    if (tag_name != "FEN" || set_up_refused) return game_file_read;
    return set_up_from(value);
}

int c_game_file_reader::set_up_from(const std::string& fen) {
    c_opzet_stelling state_read;
    std::string error;
    bool legal = working->cursor == 0 && read_fen(fen, state_read, error);
    if (legal) {
        c_stelling checking;
        checking = state_read;
        legal = checking.check_sanity() == 0;
    }
    if (!legal) {
        report_place() << " fen: " << fen << std::endl;
        return game_file_bad_setup;
    }
    working->set_position(state_read);
    game_started = true;
    return game_file_read;
}

int c_game_file_reader::extend_token(int c) {
    if (is_token_end(c)) {
        state = e_reader_state::between_tokens;
        if (int status = finish_token(); status != game_file_read) return status;
        if (is_self_delimiting(c)) start_section_or_token(c);
        return game_file_read;
    }
    if (token_length == longest_token) {
        token[longest_token] = 0;
        report_place() << ' ' << label_words[word_length] << ": " << token << std::endl;
        return game_file_too_long;
    }
    token[token_length++] = static_cast<char>(c);
    return game_file_read;
}

int c_game_file_reader::finish_token() {
    token[token_length] = 0;
    if (int code = result_code_of(token); code >= 0) {
        finish_game(code);
        return game_file_read;
    }
    if (token[0] >= '1' && token[0] <= '9') {
        if (verbose) echo_padded(std::endl(out) << "> ", std::ios::right, move_number_width) << ". ";
        return game_file_read;
    }
    if (token[0] == '$') return game_file_read;  // a numeric annotation glyph
    int move_length = token_length;
    while (move_length > 0 && is_suffix_mark(token[move_length - 1])) --move_length;
    if (move_length == 0) return game_file_read;  // an annotation standing alone
    return play_move_token();
}

void c_game_file_reader::finish_game(int code) {
    result = code;
    if (counts) ++counts->games;
    if (verbose) out << std::endl << "> " << token << std::endl;
    *completed = *working;
    any_completed = true;
    working->reset();
    game_started = record_filled = set_up_refused = false;
    if (verbose) out << std::endl;
}

// A last game without a result is delivered unfinished; a file without any
// game says so.
int c_game_file_reader::finish_file() {
    if (game_started) {
        result = result_none;
        *completed = *working;
        any_completed = true;
    }
    if (any_completed) return game_file_read;
    report_place() << " no game" << std::endl;
    return game_file_no_game;
}

int c_game_file_reader::play_move_token() {
    if (verbose) echo_padded(out, std::ios::left, move_echo_width);
    game_started = true;
    // The record holds 500 moves: a longer game is delivered with those, and
    // the rest of it is passed over unchecked, as it cannot be played on.
    if (record_filled) return game_file_read;
    int move_length = token_length;
    while (is_suffix_mark(token[move_length - 1])) --move_length;
    char move_text[longest_token + 1];
    std::memcpy(move_text, token, static_cast<std::size_t>(move_length));
    move_text[move_length] = 0;
    ParseBuffer buffer;
    ParsedMove parsed;
    set_parse_text(buffer, move_text);
    // A NUL byte would hide the rest of the token from the parser.
    const bool whole_token = static_cast<int>(std::strlen(move_text)) == move_length;
    if (!whole_token || parse_move(buffer, parsed) != 0) {
        report_place() << " parse: " << token << std::endl;
        return game_file_not_a_move;
    }
    const c_keuze_lijst& legal = working->legal_moves;
    if (counts) {
        counts->moves_generated += legal.count;
        if (legal.count > counts->max_moves) counts->max_moves = legal.count;
    }
    const int index = working->find_index(parsed);
    if (index < 0) {
        report_place() << " find: " << token;
        print_move_list(out, legal, long_form_list);
        out << std::flush;
        return game_file_no_single_move;
    }
    Move m;
    if (working->play_listed(index, m) == e_play_outcome::record_full) {
        record_filled = true;
        return game_file_read;
    }
    if (counts) ++counts->moves_played;
    return game_file_read;
}

// The token in a field of the given width; the console's own alignment is kept.
std::ostream& c_game_file_reader::echo_padded(std::ostream& os, std::ios::fmtflags alignment, int width) {
    const std::ios::fmtflags saved = os.flags();
    os.setf(alignment, std::ios::adjustfield);
    os << std::setw(width) << token;
    os.flags(saved);
    return os;
}

// The start of an error line: a line break, then the file name, line and column.
std::ostream& c_game_file_reader::report_place() {
    return out << std::endl << name << '(' << line << ',' << column << "): ";
}

}  // namespace

int read_game_input(c_text_input& input, const char* name, c_notatie& target, int& result_code, bool verbose,
                    s_game_file_counts* counts, std::ostream& messages) {
    std::unique_ptr<c_partij> working(new (std::nothrow) c_partij);
    std::unique_ptr<c_notatie> completed(new (std::nothrow) c_notatie);
    if (!working || !completed) {
        messages << "!new c_notatie" << std::flush;
        return game_file_cannot_open;
    }
    if (counts) *counts = {};
    c_game_file_reader reader(messages, name, verbose, counts, std::move(working), std::move(completed));
    const int status = reader.read_all(input);
    if (status == game_file_read) reader.deliver(target, result_code);
    return status;
}

int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose, s_game_file_counts* counts,
                   std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_game_file);
    c_text_input input;
    if (!input.open(name)) {
        if (counts) *counts = {};
        report_open_failure(messages, name);
        return game_file_cannot_open;
    }
    return read_game_input(input, name, target, result_code, verbose, counts, messages);
}
