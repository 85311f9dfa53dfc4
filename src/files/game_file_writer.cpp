// The game file writer: the set-up position's tags when there is one,
// numbered move pairs in short algebraic notation, one pair per line in fixed
// columns, then the result word.
#include <iomanip>
#include <sstream>
#include <string>

#include "files/file_replace.h"
#include "files/file_text.h"
#include "files/game_file.h"
#include "files/pgn_text.h"
#include "notation/print.h"

namespace {

constexpr int move_number_width = 3;
constexpr int move_text_width = 8;
constexpr const char* result_indent = "    ";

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
    return os << '\n' << result_indent << result_word(result_code) << '\n';
}

int write_game_file(const c_notatie& record, int result_code, const char* file_name, std::ostream& messages) {
    const char* name = chosen_file_name(file_name, default_game_file);
    return replace_file(name, messages, [&](std::ostream& file) { write_game_text(file, record, result_code); }) ? 0
                                                                                                                 : 1;
}

std::ostream& write_pgn_text(std::ostream& os, const c_notatie& record, int result_code, const s_pgn_tags& tags) {
    const char* result = result_word(result_code);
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
