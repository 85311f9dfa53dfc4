#include "driver/program_options.h"

#include <cstring>
#include <iomanip>
#include <string>

#include "control/bench_run.h"
#include "driver/shared/bench_text.h"
#include "driver/shared/version.h"

namespace {

struct s_option {
    const char* short_name;  // null when there is only the long one
    const char* long_name;
    e_start_mode mode;
    const char* description;
};

// Adding an option is one row here (and its mode in main).
constexpr s_option options[] = {
    {"-x", "--xboard", e_start_mode::xboard, "talk the xboard protocol on standard input and output"},
    {nullptr, "--uci", e_start_mode::uci, "talk the UCI protocol on standard input and output"},
    {nullptr, "--unicode", e_start_mode::console_unicode, "play at the console, the board drawn with chess symbols"},
    {"-h", "--help", e_start_mode::help, "show this help and exit"},
    {nullptr, "--version", e_start_mode::version, "show the name and version and exit"},
};

// The one option with a value: it chooses the search player in every mode.
constexpr char search_option[] = "--search";
constexpr char search_placeholder[] = "--search NAME";
constexpr char search_description[] = "the search player: classic (the default) or strong";

// "bench [DEPTH]": a word, not an option, as OpenBench runs it; a game file
// of that name is read as "./bench".
constexpr char bench_word[] = "bench";
constexpr char bench_placeholder[] = "bench [DEPTH]";
constexpr char bench_description[] = "search the bench positions on one thread, print N nodes M nps";

constexpr char review_placeholder[] = "--review PGN";
constexpr char review_description[] = "review every game of the PGN file with the strong player";
constexpr char game_file_placeholder[] = "GAMEFILE";
constexpr char game_file_description[] = "replay every game of the file as a benchmark and exit";
constexpr int name_column_width = 16;

bool names(const s_option& option, const char* argument) {
    return (option.short_name && std::strcmp(option.short_name, argument) == 0) ||
           std::strcmp(option.long_name, argument) == 0;
}

std::string option_names(const s_option& option) {
    return option.short_name ? std::string(option.short_name) + ", " + option.long_name : option.long_name;
}

void print_row(std::ostream& out, const std::string& name, const char* description) {
    out << "  " << std::left << std::setw(name_column_width) << name << description << '\n';
}

}  // namespace

namespace {

s_start read_mode(const char* argument, const char* next) {
    if (!argument) return {};
    if (std::strcmp(argument, bench_word) == 0) return {e_start_mode::bench, next};
    for (const s_option& option : options)
        if (names(option, argument)) return {option.mode, nullptr};
    if (argument[0] == '-') return {e_start_mode::unknown_option, argument};
    return {e_start_mode::benchmark, argument};
}

}  // namespace

s_start read_command_line(int argc, const char* const* argv) {
    const char* first = nullptr;
    const char* second = nullptr;
    e_search_kind search = e_search_kind::classic;
    bool search_named = false;
    const std::size_t option_length = std::strlen(search_option);
    for (int i = 1; i < argc; ++i) {
        const char* name = nullptr;
        if (std::strcmp(argv[i], search_option) == 0)
            name = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], search_option, option_length) == 0 && argv[i][option_length] == '=')
            name = argv[i] + option_length + 1;
        if (!name) {
            if (!first)
                first = argv[i];
            else if (!second)
                second = argv[i];
        } else if (!read_search_kind(name, search)) {
            return {e_start_mode::bad_search, name};
        } else {
            search_named = true;
        }
    }
    s_start start = read_mode(first, second);
    start.search = search;
    start.search_named = search_named;
    int depth = 0;
    if (start.mode == e_start_mode::bench &&
        !read_bench_depth(start.argument ? start.argument : "", bench_search_kind(start), depth))
        start.mode = e_start_mode::bad_bench_depth;
    return start;
}

e_search_kind bench_search_kind(const s_start& start) {
    return start.search_named ? start.search : e_search_kind::strong;
}

void print_usage(std::ostream& out) {
    out << "usage: " << program_name << " [OPTION | " << game_file_placeholder << "]\n"
        << "Without an argument, play chess at the console.\n";
    for (const s_option& option : options) print_row(out, option_names(option), option.description);
    print_row(out, search_placeholder, search_description);
    print_row(out, bench_placeholder, bench_description);
    print_row(out, review_placeholder, review_description);
    print_row(out, game_file_placeholder, game_file_description);
    out << std::flush;
}

void print_version(std::ostream& out) { out << program_name << ' ' << program_version << std::endl; }

bool answer_without_running(const s_start& start, std::ostream& out, std::ostream& errors, int& status) {
    switch (start.mode) {
        case e_start_mode::help:
            print_usage(out);
            status = 0;
            return true;
        case e_start_mode::version:
            print_version(out);
            status = 0;
            return true;
        case e_start_mode::unknown_option:
            errors << program_name << ": unknown option " << start.argument << '\n';
            print_usage(errors);
            status = 2;
            return true;
        case e_start_mode::bad_search:
            errors << program_name << ": " << search_option << " takes classic or strong, not \"" << start.argument
                   << "\"\n";
            print_usage(errors);
            status = 2;
            return true;
        case e_start_mode::bad_bench_depth:
            errors << program_name << ": bench takes a depth from 1 to "
                   << greatest_bench_depth(bench_search_kind(start)) << ", not \"" << start.argument << "\"\n";
            print_usage(errors);
            status = 2;
            return true;
        default:
            return false;
    }
}
