// The game file writer: the set-up position's tags when there is one,
// numbered move pairs in short algebraic notation, one pair per line in fixed
// columns, then the result word.
#include <algorithm>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "board/fen.h"
#include "files/file_replace.h"
#include "files/file_text.h"
#include "files/game_file.h"
#include "notation/print.h"

namespace {

constexpr int move_number_width = 3;
constexpr int move_text_width = 8;
constexpr const char* result_indent = "    ";

// An unknown code is written as a game without a result rather than read
// out of the table's bounds.
const char* result_text_of(int code) {
    return code >= result_white_won && code <= result_none ? result_texts[code] : result_texts[result_none];
}

// A game from a set-up position carries that position, so that it reads back as itself.
std::ostream& write_set_up_tags(std::ostream& os, const c_notatie& record) {
    if (record.set_up()) os << "[SetUp \"1\"]\n[FEN \"" << fen_text(record) << "\"]\n";
    return os;
}

constexpr int pgn_line_limit = 80;

// Movetext words joined by blanks into lines of at most 80 characters.
class c_pgn_lines {
public:
    explicit c_pgn_lines(std::ostream& stream) : os(stream) {}
    void word(const std::string& text) {
        const int length = static_cast<int>(text.size());
        if (column > 0 && column + 1 + length > pgn_line_limit) {
            os << '\n';
            column = 0;
        }
        if (column > 0) {
            os << ' ';
            ++column;
        }
        os << text;
        column += length;
    }
    void end_line() {
        os << '\n';
        column = 0;
    }

private:
    std::ostream& os;
    int column = 0;
};

// A tag value in quotes, with its quotes and backslashes escaped.
std::ostream& write_tag(std::ostream& os, const char* tag_name, const char* value) {
    os << '[' << tag_name << " \"";
    for (; *value; ++value) {
        if (*value == '"' || *value == '\\') os << '\\';
        os << *value;
    }
    return os << "\"]\n";
}

// "12." before a white move; "12..." before a first move that is black's.
std::string move_number_word(const c_notatie& record, int index) {
    const int black_first = record.side == black ? 1 : 0;
    const int number = (index + black_first) / 2 + 1;
    const bool white_moves = (index + black_first) % 2 == 0;
    if (white_moves) return std::to_string(number) + ".";
    return index == 0 ? std::to_string(number) + "..." : std::string();
}

// The seven-tag roster, each from the tags read with the game when they have
// it; then the other tags read, in their order. Result, SetUp and FEN are the
// game's own, and a ply count would no longer fit a game played on.
std::ostream& write_tag_pairs(std::ostream& os, const s_pgn_tags& tags, const char* result) {
    const std::pair<const char*, const char*> roster[] = {
        {"Event", "?"},        {"Site", "?"},         {"Date", tags.date}, {"Round", "-"},
        {"White", tags.white}, {"Black", tags.black}, {"Result", result},
    };
    for (const auto& [tag_name, value] : roster) {
        const std::string* read = tags.read ? tags.read->find(tag_name) : nullptr;
        const bool computed = std::strcmp(tag_name, "Result") == 0;
        write_tag(os, tag_name, read && !computed ? read->c_str() : value);
    }
    if (!tags.read) return os;
    for (const s_game_tag& tag : tags.read->all()) {
        const bool written = std::any_of(std::begin(roster), std::end(roster),
                                         [&](const auto& roster_tag) { return tag.name == roster_tag.first; });
        if (!written && tag.name != "SetUp" && tag.name != "FEN" && tag.name != "PlyCount")
            write_tag(os, tag.name.c_str(), tag.value.c_str());
    }
    return os;
}

}  // namespace

std::ostream& write_game_text(std::ostream& os, const c_notatie& record, int result_code) {
    write_set_up_tags(os, record);
    Move m;
    for (int i = 0; record.get_move(i, m); ++i) {
        const bool white_move = i % 2 == 0;
        if (white_move) os << std::right << std::setw(move_number_width) << i / 2 + 1 << ' ';
        std::ostringstream text;
        print_short(text, m, notation_letters);
        os << std::left << std::setw(move_text_width) << text.str();
        if (!white_move && i + 1 < record.count) os << '\n';
    }
    return os << '\n' << result_indent << result_text_of(result_code) << '\n';
}

int write_game_file(const c_notatie& record, int result_code, const char* file_name, std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_game_file);
    return replace_file(name, messages, [&](std::ostream& file) { write_game_text(file, record, result_code); }) ? 0
                                                                                                                 : 1;
}

std::ostream& write_pgn_text(std::ostream& os, const c_notatie& record, int result_code, const s_pgn_tags& tags) {
    const char* result = result_text_of(result_code);
    write_tag_pairs(os, tags, result);
    write_set_up_tags(os, record) << '\n';
    c_pgn_lines lines(os);
    Move m;
    for (int i = 0; record.get_move(i, m); ++i) {
        if (const std::string number = move_number_word(record, i); !number.empty()) lines.word(number);
        std::ostringstream text;
        print_short(text, m, notation_letters);
        lines.word(text.str());
    }
    lines.word(result);
    lines.end_line();
    return os << '\n';
}

int write_pgn_file(const c_notatie& record, int result_code, const s_pgn_tags& tags, const char* file_name,
                   std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_pgn_file);
    return replace_file(name, messages, [&](std::ostream& file) { write_pgn_text(file, record, result_code, tags); })
               ? 0
               : 1;
}
