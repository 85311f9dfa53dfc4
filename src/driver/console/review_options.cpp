#include "driver/console/review_options.h"

#include <cstring>

#include "board/decimal.h"
#include "control/player_choice.h"

namespace {

// A position's time: half a second reviews a 40-move game within a minute.
constexpr int default_review_move_time_ms = 500;
constexpr int greatest_review_move_time_ms = 600000;
constexpr int greatest_review_depth = 64;
constexpr std::size_t most_digits = 9;

bool read_number(const char* text, long long least, long long greatest, long long& value) {
    return read_decimal(text, most_digits, value) && value >= least && value <= greatest;
}

}  // namespace

bool read_review_options(int argc, const char* const* argv, s_review_options& options, std::string& error) {
    options.budget.threads = processor_cores();
    options.budget.move_time_ms = default_review_move_time_ms;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        const bool has_value = i + 1 < argc;
        long long value = 0;
        if (word == "--output" && has_value) {
            options.output = argv[++i];
        } else if (word == "--graph" && has_value) {
            options.graph = argv[++i];
        } else if (word == "--threads" && has_value) {
            if (!read_number(argv[++i], least_threads, greatest_threads, value)) {
                error = "--threads takes 1 to " + std::to_string(greatest_threads);
                return false;
            }
            options.budget.threads = static_cast<int>(value);
        } else if (word == "--movetime" && has_value) {
            if (!read_number(argv[++i], 1, greatest_review_move_time_ms, value)) {
                error = "--movetime takes 1 to " + std::to_string(greatest_review_move_time_ms) + " ms";
                return false;
            }
            options.budget.move_time_ms = static_cast<int>(value);
        } else if (word == "--depth" && has_value) {
            if (!read_number(argv[++i], 1, greatest_review_depth, value)) {
                error = "--depth takes 1 to " + std::to_string(greatest_review_depth);
                return false;
            }
            options.budget.depth = static_cast<int>(value);
        } else if (word[0] != '-' && options.game_file.empty()) {
            options.game_file = word;
        } else {
            error = "unknown or incomplete argument " + word;
            return false;
        }
    }
    if (options.game_file.empty()) error = "no game file";
    return error.empty();
}

std::string graph_file_name(const std::string& given, int game_number) {
    if (game_number <= 1) return given;
    const std::string suffix = ".svg";
    const bool has_suffix =
        given.size() > suffix.size() && given.compare(given.size() - suffix.size(), suffix.size(), suffix) == 0;
    const std::string stem = has_suffix ? given.substr(0, given.size() - suffix.size()) : given;
    return stem + "-" + std::to_string(game_number) + suffix;
}
