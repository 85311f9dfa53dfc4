// The game file reader: the scanner's tokens and tag sections become games.
// Result words end games, move numbers and annotations are passed over, each
// move is found among the legal moves and played on a working game, and the
// SetUp and FEN tags set a game's start position.
#include <cstring>
#include <iomanip>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "board/fen.h"
#include "files/file_text.h"
#include "files/game_file.h"
#include "files/game_file_scanner.h"
#include "notation/print.h"

namespace {

constexpr int move_number_width = 4;
constexpr int move_echo_width = 10;
constexpr int long_form_list = 1;  // print_move_list style: long forms in columns of 10
// Not a status of the reader: the chosen game is complete, so reading stops.
constexpr int chosen_game_read = -1;

// Result code of a result word, or -1 for any other token.
int result_code_of(const char* token) {
    for (int code = result_white_won; code <= result_none; ++code)
        if (std::strcmp(token, result_texts[code]) == 0) return code;
    return -1;
}

// A move's suffix (!, ?, !!, ??, !?, ?!) says what the annotator thought of it.
bool is_suffix_mark(char c) { return c == '!' || c == '?'; }

// The name and the quoted value of a tag section's text ([Name "value"]);
// false when there is no name or no quoted value.
bool split_tag(const char* text, std::string& name, std::string& value) {
    while (is_file_whitespace(static_cast<unsigned char>(*text))) ++text;
    while (*text && *text != '"' && !is_file_whitespace(static_cast<unsigned char>(*text))) name += *text++;
    while (*text && *text != '"') ++text;
    if (!*text) return false;
    for (++text; *text && *text != '"'; ++text) {
        if (*text == '\\' && text[1]) ++text;
        value += *text;
    }
    return !name.empty();
}

// A game as the reader builds it: its moves on a working game, and its tags.
struct s_game_in_file {
    std::unique_ptr<c_partij> game;
    c_game_tags tags;
};

class c_game_file_reader : public c_scan_listener {
public:
    c_game_file_reader(std::ostream& messages, const char* file_name, bool echo, s_game_file_counts* game_counts,
                       int chosen_game, std::unique_ptr<c_partij> working_game, std::unique_ptr<c_notatie> kept_game)
        : out(messages),
          name(file_name),
          verbose(echo),
          counts(game_counts),
          chosen(chosen_game),
          completed(std::move(kept_game)),
          scanner(messages, echo, *this) {
        working.game = std::move(working_game);
    }

    int read_all(c_text_input& input);
    // Every game read goes here, the games cut at a move that is not legal among them.
    void collect_into(std::vector<s_read_game>* games) { collected = games; }
    // Hands over the chosen game.
    void deliver(c_notatie& target, int& result_code, c_game_tags* tags) const;

private:
    int tag_read(const char* text) override;
    int token_read(const char* token, int length) override;
    int token_too_long(const char* first_characters) override;

    int set_up_from(const std::string& fen);
    int finish_game(const char* word, int code);
    void keep_working_game(int code);
    int finish_file();
    int play_move_token(const char* token, int length);
    std::ostream& report_place();
    std::ostream& echo_padded(const char* token, std::ios::fmtflags alignment, int width);

    std::ostream& out;
    const char* name;
    const bool verbose;
    s_game_file_counts* const counts;
    const int chosen;  // s_game_choice::number
    // The game being read, and the last one completed (or the chosen one).
    s_game_in_file working;
    std::unique_ptr<c_notatie> completed;
    c_game_tags completed_tags;
    bool any_completed = false;
    int games_ended = 0;
    int result = result_none;
    // Since the last result word: a move or a set-up position was read.
    bool game_started = false;
    // The game has filled the record: its further moves are passed over.
    bool record_filled = false;
    // A SetUp tag of this game said "0": a FEN tag is not to be used.
    bool set_up_refused = false;
    std::vector<s_read_game>* collected = nullptr;
    // The game met a move that is not legal: its further moves are passed over.
    s_read_game cut_at;
    c_game_file_scanner scanner;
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
        if (int status = scanner.take(c); status != game_file_read)
            return status == chosen_game_read ? game_file_read : status;
        if (c == end_of_file) return finish_file();
    }
}

void c_game_file_reader::deliver(c_notatie& target, int& result_code, c_game_tags* tags) const {
    if (any_completed) {
        target.copy_board_state(*completed);
        for (int i = 0; i < completed->count; ++i) target.moves[i] = completed->moves[i];
        target.count = completed->count;
    }
    result_code = result;
    if (tags) *tags = completed_tags;
}

// SetUp and FEN give the game its start position; every tag is kept with its game.
int c_game_file_reader::tag_read(const char* text) {
    std::string tag_name, value;
    if (!split_tag(text, tag_name, value)) return game_file_read;
    working.tags.set(tag_name, value);
    if (tag_name == "SetUp") set_up_refused = value == "0";
    if (tag_name != "FEN" || set_up_refused) return game_file_read;
    return set_up_from(value);
}

int c_game_file_reader::set_up_from(const std::string& fen) {
    c_opzet_stelling state_read;
    std::string error;
    int half_moves = 0;
    if (working.game->cursor != 0 || read_checked_fen(fen, state_read, half_moves, error) != e_fen_refusal::none) {
        report_place() << " fen: " << fen << std::endl;
        return game_file_bad_setup;
    }
    working.game->set_position(state_read);
    game_started = true;
    return game_file_read;
}

int c_game_file_reader::token_read(const char* token, int length) {
    if (int code = result_code_of(token); code >= 0) return finish_game(token, code);
    if (token[0] >= '1' && token[0] <= '9') {
        if (verbose) echo_padded(token, std::ios::right, move_number_width) << ". ";
        return game_file_read;
    }
    if (token[0] == '$') return game_file_read;  // a numeric annotation glyph
    int move_length = length;
    while (move_length > 0 && is_suffix_mark(token[move_length - 1])) --move_length;
    if (move_length == 0) return game_file_read;  // an annotation standing alone
    return play_move_token(token, move_length);
}

int c_game_file_reader::token_too_long(const char* first_characters) {
    report_place() << ' ' << label_words[word_length] << ": " << first_characters << std::endl;
    return game_file_too_long;
}

int c_game_file_reader::finish_game(const char* word, int code) {
    if (counts) ++counts->games;
    if (verbose) out << std::endl << "> " << word << std::endl;
    keep_working_game(code);
    working.game->reset();
    working.tags.clear();
    game_started = record_filled = set_up_refused = cut_at.cut = false;
    if (verbose) out << std::endl;
    return games_ended == chosen ? chosen_game_read : game_file_read;
}

void c_game_file_reader::keep_working_game(int code) {
    ++games_ended;
    if (collected) {
        collected->push_back(cut_at);
        s_read_game& kept = collected->back();
        kept.record = *working.game;
        kept.result_code = code;
        kept.tags = working.tags;
    }
    if (chosen != s_game_choice::last && games_ended != chosen) return;
    result = code;
    *completed = *working.game;
    completed_tags = working.tags;
    any_completed = true;
}

// A last game without a result is delivered unfinished; a file without any
// game, or without the chosen one, says so.
int c_game_file_reader::finish_file() {
    if (game_started) keep_working_game(result_none);
    if (chosen == s_game_choice::last ? any_completed : games_ended >= chosen) return game_file_read;
    report_place() << " no game";
    if (chosen != s_game_choice::last) out << ' ' << chosen;
    out << std::endl;
    return game_file_no_game;
}

int c_game_file_reader::play_move_token(const char* token, int move_length) {
    if (verbose) echo_padded(token, std::ios::left, move_echo_width);
    game_started = true;
    // The record holds 500 moves: a longer game is delivered with those, and
    // the rest of it is passed over unchecked, as it cannot be played on.
    if (record_filled || cut_at.cut) return game_file_read;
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
    const c_keuze_lijst& legal = working.game->legal_moves;
    if (counts) {
        counts->moves_generated += legal.count;
        if (legal.count > counts->max_moves) counts->max_moves = legal.count;
    }
    const int index = working.game->find_index(parsed);
    if (index < 0 && collected) {
        cut_at.cut = true;
        cut_at.refused_move = move_text;
        cut_at.line = scanner.line_number();
        cut_at.column = scanner.column_number();
        return game_file_read;
    }
    if (index < 0) {
        report_place() << " find: " << token;
        print_move_list(out, legal, long_form_list);
        out << std::flush;
        return game_file_no_single_move;
    }
    Move m;
    if (working.game->play_listed(index, m) == e_play_outcome::record_full) {
        record_filled = true;
        return game_file_read;
    }
    if (counts) ++counts->moves_played;
    return game_file_read;
}

// The token in a field of the given width, a move number on a line of its
// own; the console's own alignment is kept.
std::ostream& c_game_file_reader::echo_padded(const char* token, std::ios::fmtflags alignment, int width) {
    if (alignment == std::ios::right) out << std::endl << "> ";
    const std::ios::fmtflags saved = out.flags();
    out.setf(alignment, std::ios::adjustfield);
    out << std::setw(width) << token;
    out.flags(saved);
    return out;
}

// The start of an error line: a line break, then the file name, line and column.
std::ostream& c_game_file_reader::report_place() {
    return out << std::endl << name << '(' << scanner.line_number() << ',' << scanner.column_number() << "): ";
}

}  // namespace

int read_game_input(c_text_input& input, const char* name, c_notatie& target, int& result_code, bool verbose,
                    s_game_file_counts* counts, std::ostream& messages, const s_game_choice& choice) {
    std::unique_ptr<c_partij> working(new (std::nothrow) c_partij);
    std::unique_ptr<c_notatie> completed(new (std::nothrow) c_notatie);
    if (!working || !completed) {
        messages << "!new c_notatie" << std::flush;
        return game_file_cannot_open;
    }
    if (counts) *counts = {};
    c_game_file_reader reader(messages, name, verbose, counts, choice.number, std::move(working), std::move(completed));
    const int status = reader.read_all(input);
    if (status == game_file_read) reader.deliver(target, result_code, choice.tags);
    return status;
}

int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose, s_game_file_counts* counts,
                   std::ostream& messages, const s_game_choice& choice) {
    const char* name = chosen_file_name(file_name, default_game_file);
    c_text_input input;
    if (!input.open(name)) {
        if (counts) *counts = {};
        report_open_failure(messages, name);
        return game_file_cannot_open;
    }
    return read_game_input(input, name, target, result_code, verbose, counts, messages, choice);
}

int read_game_file(c_notatie& target, int& result_code, const char* file_name, bool verbose, s_game_file_counts* counts,
                   std::ostream& messages) {
    return read_game_file(target, result_code, file_name, verbose, counts, messages, s_game_choice{});
}

int read_every_game(const char* file_name, std::vector<s_read_game>& games, std::ostream& messages) {
    std::unique_ptr<c_partij> working(new (std::nothrow) c_partij);
    std::unique_ptr<c_notatie> completed(new (std::nothrow) c_notatie);
    c_text_input input;
    if (!working || !completed || !input.open(file_name)) {
        report_open_failure(messages, file_name);
        return game_file_cannot_open;
    }
    c_game_file_reader reader(messages, file_name, false, nullptr, s_game_choice::last, std::move(working),
                              std::move(completed));
    reader.collect_into(&games);
    const int status = reader.read_all(input);
    if (status != game_file_read) games.clear();
    return status;
}
