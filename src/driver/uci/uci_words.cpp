#include "driver/uci/uci_words.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "board/decimal.h"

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
