#include "board/decimal.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool read_digits(const char*& at, long long& value, long long limit) {
    value = 0;
    if (!is_digit(*at)) return false;
    for (; is_digit(*at) && value < limit; ++at) value = value * 10 + (*at - '0');
    return true;
}

void skip_digits(const char*& at) {
    while (is_digit(*at)) ++at;
}

bool read_decimal(const std::string& text, std::size_t max_digits, long long& value) {
    const char* at = text.c_str();
    return text.size() <= max_digits && read_digits(at, value) && at == text.c_str() + text.size();
}
