#include "control/option_range.h"

#include <algorithm>

s_bounded_value bound_option(const s_option_range& range, long long asked) {
    const long long value = std::clamp(asked, range.least, range.greatest);
    return {static_cast<int>(value), value != asked};
}

std::string clamp_note(std::string_view name, long long asked, const s_option_range& range) {
    const bool above = asked > range.greatest;
    const long long end = above ? range.greatest : range.least;
    return std::string(name) + ' ' + std::to_string(asked) + (above ? " is more than " : " is less than ") +
           std::to_string(end) + ": " + std::to_string(end);
}

std::string range_text(const s_option_range& range) {
    return std::to_string(range.least) + " to " + std::to_string(range.greatest);
}

std::string table_refused_note(std::string_view name, int asked_mib, int kept_mib) {
    return std::string(name) + ' ' + std::to_string(asked_mib) + " MiB cannot be had: the table stays at " +
           std::to_string(kept_mib) + " MiB";
}
