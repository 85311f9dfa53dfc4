// The game file reader: a four-state scanner (between tokens, tag section,
// comment, token) that replays each move token on a working position.
#include <cstring>
#include <iomanip>
#include <memory>
#include <new>
#include <utility>

#include "files/file_text.h"
#include "files/game_file.h"
#include "notation/parse.h"
#include "notation/print.h"

namespace {

constexpr int status_read = 0;
constexpr int status_cannot_open = 1;
constexpr int status_too_long = 2;
constexpr int status_not_a_move = 3;
constexpr int status_no_single_move = 5;

constexpr int move_number_width = 4;
constexpr int move_echo_width = 10;
constexpr int long_form_list = 1;  // print_move_list style: long forms in columns of 10

enum class e_reader_state : u8 { between_tokens, tag_section, comment, in_token };

// Result code of a result word, or -1 for any other token.
int result_code_of(const char* token) {
    for (int code = result_white_won; code <= result_none; ++code)
        if (std::strcmp(token, result_texts[code]) == 0) return code;
    return -1;
}

bool is_token_end(int c) { return c == end_of_file || c == '.' || is_file_whitespace(c); }

class c_game_file_reader {
public:
    c_game_file_reader(std::ostream& messages, const char* name, bool verbose, s_game_file_counts* counts,
                       std::unique_ptr<c_notatie> working, std::unique_ptr<c_notatie> completed)
        : out(messages), name(name), verbose(verbose), counts(counts),
          working(std::move(working)), completed(std::move(completed)) {}

    int read_all(c_text_input& input);
    // Hands over the last complete game, if the file held one.
    void deliver(c_notatie& target, int& result_code) const;

private:
    void advance_line_and_column(int c);
    int take_character(int c);
    void start_section_or_token(int c);
    void skip_section(int c, bool section_ends, const char* closing);
    int extend_token(int c);
    int finish_token();
    void finish_game(int code);
    int play_move_token();
    std::ostream& report_place();
    std::ostream& echo_padded(std::ostream& os, std::ios::fmtflags alignment, int width);

    std::ostream& out;
    const char* name;
    const bool verbose;
    s_game_file_counts* const counts;
    // The game being read, and the last one completed; swapped at each result word.
    std::unique_ptr<c_notatie> working;
    std::unique_ptr<c_notatie> completed;
    bool any_completed = false;
    int result = result_none;

    c_stelling position{begin_stelling};
    c_keuze_lijst list{&position};

    e_reader_state state = e_reader_state::between_tokens;
    char token[longest_token + 1] = {};
    int token_length = 0;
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
                return status_cannot_open;
            }
            if (verbose) out << std::endl << "-- EOF --" << std::endl;
        }
        advance_line_and_column(c);
        if (int status = take_character(c); status != status_read) return status;
        if (c == end_of_file) return status_read;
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
        return status_read;
    case e_reader_state::tag_section:
        // A tag section ends at its ']' or, at the latest, at the end of its line.
        skip_section(c, c == ']' || c == '\n' || c == end_of_file, "]\n");
        return status_read;
    case e_reader_state::comment:
        skip_section(c, c == '}' || c == end_of_file, "}");
        return status_read;
    case e_reader_state::in_token:
        return extend_token(c);
    }
    return status_read;
}

void c_game_file_reader::start_section_or_token(int c) {
    if (c == '[' || c == '{') {
        if (verbose) out.put(static_cast<char>(c));
        state = c == '[' ? e_reader_state::tag_section : e_reader_state::comment;
    } else if (!is_token_end(c)) {
        token[0] = static_cast<char>(c);
        token_length = 1;
        state = e_reader_state::in_token;
    }
}

// Tag sections and comments are echoed and otherwise ignored.
void c_game_file_reader::skip_section(int c, bool section_ends, const char* closing) {
    if (!section_ends) {
        if (verbose) out.put(static_cast<char>(c));
        return;
    }
    if (verbose) out << closing << std::flush;
    state = e_reader_state::between_tokens;
}

int c_game_file_reader::extend_token(int c) {
    if (is_token_end(c)) {
        state = e_reader_state::between_tokens;
        return finish_token();
    }
    if (token_length == longest_token) {
        token[longest_token] = 0;
        report_place() << ' ' << label_words[word_length] << ": " << token << std::endl;
        return status_too_long;
    }
    token[token_length++] = static_cast<char>(c);
    return status_read;
}

int c_game_file_reader::finish_token() {
    token[token_length] = 0;
    if (int code = result_code_of(token); code >= 0) {
        finish_game(code);
        return status_read;
    }
    if (token[0] >= '1' && token[0] <= '9') {
        if (verbose) echo_padded(std::endl(out) << "> ", std::ios::right, move_number_width) << ". ";
        return status_read;
    }
    return play_move_token();
}

void c_game_file_reader::finish_game(int code) {
    result = code;
    if (counts) ++counts->games;
    if (verbose) out << std::endl << "> " << token << std::endl;
    std::swap(working, completed);
    any_completed = true;
    working->reset_to_start();
    position = static_cast<const c_basis_stelling&>(begin_stelling);
    if (verbose) out << std::endl;
}

int c_game_file_reader::play_move_token() {
    if (verbose) echo_padded(out, std::ios::left, move_echo_width);
    ParseBuffer buffer;
    ParsedMove parsed;
    set_parse_text(buffer, token);
    // A NUL byte would hide the rest of the token from the parser.
    const bool whole_token = static_cast<int>(std::strlen(token)) == token_length;
    if (!whole_token || parse_move(buffer, parsed) != 0) {
        report_place() << " parse: " << token << std::endl;
        return status_not_a_move;
    }
    list.fill();
    if (counts) {
        counts->moves_generated += list.count;
        if (list.count > counts->max_moves) counts->max_moves = list.count;
    }
    int index = 0;
    if (!match_move(list.moves, list.count, parsed, index)) {
        report_place() << " find: " << token;
        print_move_list(out, list, long_form_list);
        out << std::flush;
        return status_no_single_move;
    }
    Move m = list.moves[index];
    mark_disambiguation(list.moves, list.count, m);
    position.make_move(m);
    // A full record refuses the move: only the first 500 are delivered.
    working->put_move(working->count, m);
    if (counts) ++counts->moves_played;
    return status_read;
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

int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose,
                   s_game_file_counts* counts, std::ostream& messages) {
    std::unique_ptr<c_notatie> working(new (std::nothrow) c_notatie);
    std::unique_ptr<c_notatie> completed(new (std::nothrow) c_notatie);
    if (!working || !completed) {
        messages << "!new c_notatie" << std::flush;
        return status_cannot_open;
    }
    if (counts) *counts = {};
    const char* name = chosen_file_name(file_name, default_game_file);
    c_text_input input;
    if (!input.open(name)) {
        report_open_failure(messages, name);
        return status_cannot_open;
    }
    c_game_file_reader reader(messages, name, verbose, counts, std::move(working), std::move(completed));
    const int status = reader.read_all(input);
    if (status == status_read) reader.deliver(target, result_code);
    return status;
}
