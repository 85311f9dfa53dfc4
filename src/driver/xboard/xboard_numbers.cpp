#include "driver/xboard/xboard_numbers.h"

#include "board/decimal.h"
#include "game/units.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool c_xboard_numbers::read(long long& value) {
    while (is_blank(*at)) ++at;
    const char* start = at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+') ++at;
    if (!read_digits(at, value)) {
        at = start;
        return false;
    }
    skip_digits(at);
    if (negative) value = -value;
    return true;
}

// The fraction's first three places are milliseconds; later ones are passed over.
bool c_xboard_numbers::read_seconds_as_ms(long long& ms) {
    while (is_blank(*at)) ++at;
    const bool negative = *at == '-';
    long long seconds = 0;
    if (!read(seconds)) return false;
    long long magnitude = (negative ? -seconds : seconds) * ms_per_second;
    if (take('.')) {
        for (long long place = ms_per_second / 10; place > 0 && is_digit(*at); place /= 10, ++at)
            magnitude += (*at - '0') * place;
        skip_digits(at);
    }
    ms = negative ? -magnitude : magnitude;
    return true;
}

void c_xboard_numbers::skip_word() {
    while (*at != 0 && !is_blank(*at)) ++at;
}

bool c_xboard_numbers::take(char expected) {
    if (*at != expected) return false;
    ++at;
    return true;
}
