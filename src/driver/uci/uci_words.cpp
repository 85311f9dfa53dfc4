#include "driver/uci/uci_words.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

#include "board/decimal.h"

namespace {

// The blanks that part words, as split_words reads them.
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

e_control_word control_word(const char* line) {
    constexpr struct {
        const char* word;
        e_control_word kind;
    } words[] = {{"stop", e_control_word::stop},
                 {"isready", e_control_word::isready},
                 {"ponderhit", e_control_word::ponderhit},
                 {"quit", e_control_word::quit},
                 {"go", e_control_word::go}};
    while (is_blank(*line)) ++line;
    if (*line == 0) return e_control_word::blank;
    for (const auto& entry : words) {
        const std::size_t length = std::strlen(entry.word);
        if (std::strncmp(line, entry.word, length) == 0 && (line[length] == 0 || is_blank(line[length])))
            return entry.kind;
    }
    return e_control_word::other;
}

std::vector<std::string> split_words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A whole non-negative decimal number of at most 12 digits.
bool read_count(const std::string& text, long long& value) { return read_decimal(text, 12, value); }

bool read_signed(const std::string& text, long long& value) {
    if (text.size() < 2 || text[0] != '-') return read_count(text, value);
    if (!read_count(text.substr(1), value)) return false;
    value = -value;
    return true;
}
