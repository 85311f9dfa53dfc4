#include "driver/shared/thinking_fields.h"

#include <iomanip>

namespace {

constexpr u32 thousand = 1000, million = 1000000;
constexpr u32 count_units_limit = 10000, count_thousands_limit = 10000000;
// Majors from here on are shown as letters, from the next limit on as G (a great many pawns).
constexpr i16 first_letter_major = 10, first_great_major = 16;

void print_major(std::ostream& os, i16 m) {
    if (m <= -mate_major)
        os << "-M";
    else if (m <= -first_great_major)
        os << "-G";
    else if (m <= -first_letter_major)
        os << '-' << static_cast<char>('A' + (-m - first_letter_major));
    else if (m < first_letter_major)
        os << std::setw(2) << m;
    else if (m < first_great_major)
        os << ' ' << static_cast<char>('A' + (m - first_letter_major));
    else if (m < mate_major)
        os << " G";
    else
        os << "+M";
}

}  // namespace

std::ostream& print_score(std::ostream& os, s_score s) {
    print_major(os, s.major);
    os << std::showpos << std::internal << std::setfill('0') << std::setw(4) << s.minor;
    os << std::setfill(' ') << std::noshowpos;
    os.unsetf(std::ios::adjustfield);
    return os;
}

std::ostream& print_count(std::ostream& os, u32 n) {
    if (n < count_units_limit) return os << std::setw(4) << n << ' ';
    if (n < count_thousands_limit) return os << std::setw(4) << n / thousand << 'k';
    return os << std::setw(4) << n / million << 'M';
}
