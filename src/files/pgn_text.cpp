#include "files/pgn_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "board/castling_field.h"
#include "board/fen.h"

namespace {

// A tag value in quotes, with its quotes and backslashes escaped.
std::ostream& write_tag(std::ostream& os, const char* tag_name, const char* value) {
    os << '[' << tag_name << " \"";
    for (; *value; ++value) {
        if (*value == '"' || *value == '\\') os << '\\';
        os << *value;
    }
    return os << "\"]\n";
}

}  // namespace

void c_pgn_lines::word(const std::string& text) {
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

void c_pgn_lines::end_line() {
    os << '\n';
    column = 0;
}

const char* result_word(int code) {
    return code >= result_white_won && code <= result_none ? result_texts[code] : result_texts[result_none];
}

std::ostream& write_set_up_tags(std::ostream& os, const c_notatie& record) {
    if (record.set_up() && has_chess960_castling(record)) os << "[Variant \"Chess960\"]\n";
    if (record.set_up()) os << "[SetUp \"1\"]\n[FEN \"" << fen_text(record) << "\"]\n";
    return os;
}

std::string move_number_word(const c_notatie& record, int index) {
    const int black_first = record.side == black ? 1 : 0;
    const bool white_moves = (index + black_first) % 2 == 0;
    if (white_moves || index == 0) return full_move_number_word(record, index);
    return std::string();
}

std::string full_move_number_word(const c_notatie& record, int index) {
    const int black_first = record.side == black ? 1 : 0;
    const int number = (index + black_first) / 2 + 1;
    const bool white_moves = (index + black_first) % 2 == 0;
    return std::to_string(number) + (white_moves ? "." : "...");
}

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
        // The set-up tags are written with the position, a Chess960 one's Variant among them.
        const bool set_up_tag =
            tag.name == "SetUp" || tag.name == "FEN" || (tag.name == "Variant" && tag.value == "Chess960");
        if (!written && !set_up_tag && tag.name != "PlyCount") write_tag(os, tag.name.c_str(), tag.value.c_str());
    }
    return os;
}
