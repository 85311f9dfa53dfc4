// The game file writer: numbered move pairs in short algebraic notation, one
// pair per line in fixed columns, then the result word.
#include <fstream>
#include <iomanip>
#include <sstream>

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

}  // namespace

std::ostream& write_game_text(std::ostream& os, const c_notatie& record, int result_code) {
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
    std::ofstream file(name, std::ios::out | std::ios::trunc);
    if (!file) {
        report_open_failure(messages, name);
        return 1;
    }
    write_game_text(file, record, result_code);
    file.close();
    if (file.fail()) {
        report_write_failure(messages, name);
        return 1;
    }
    return 0;
}
