#include "driver/program_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct s_command_line_case {
    const char* name;
    std::vector<const char*> arguments;  // after the program name
    e_start_mode mode;
    const char* argument;
};

// Test names show the case's name, not the bytes of the record.
void PrintTo(const s_command_line_case& c, std::ostream* os) { *os << c.name; }

class CommandLine : public testing::TestWithParam<s_command_line_case> {};

TEST_P(CommandLine, GivesTheModeAndItsArgument) {
    std::vector<const char*> argv{"pawnstorm"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const s_start start = read_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(start.mode, GetParam().mode);
    EXPECT_STREQ(start.argument, GetParam().argument);
}

const s_command_line_case command_line_cases[] = {
    {"NoArgument", {}, e_start_mode::console, nullptr},
    {"ShortXboard", {"-x"}, e_start_mode::xboard, nullptr},
    {"LongXboard", {"--xboard"}, e_start_mode::xboard, nullptr},
    {"Uci", {"--uci"}, e_start_mode::uci, nullptr},
    {"Unicode", {"--unicode"}, e_start_mode::console_unicode, nullptr},
    {"Help", {"--help"}, e_start_mode::help, nullptr},
    {"ShortHelp", {"-h"}, e_start_mode::help, nullptr},
    {"Version", {"--version"}, e_start_mode::version, nullptr},
    {"GameFile", {"games.txt"}, e_start_mode::benchmark, "games.txt"},
    // Only the first argument counts.
    {"GameFileThenHelp", {"games.txt", "--help"}, e_start_mode::benchmark, "games.txt"},
    {"XboardThenGameFile", {"-x", "games.txt"}, e_start_mode::xboard, nullptr},
    // "bench" is a word, with its depth after it; a file of that name is "./bench".
    {"Bench", {"bench"}, e_start_mode::bench, nullptr},
    {"BenchDepth", {"bench", "9"}, e_start_mode::bench, "9"},
    {"BenchAfterSearch", {"--search", "classic", "bench", "15"}, e_start_mode::bench, "15"},
    {"BenchDepthTooDeepForClassic", {"bench", "16", "--search=classic"}, e_start_mode::bad_bench_depth, "16"},
    {"BenchDepthZero", {"bench", "0"}, e_start_mode::bad_bench_depth, "0"},
    {"BenchDepthNotANumber", {"bench", "deep"}, e_start_mode::bad_bench_depth, "deep"},
    {"GameFileCalledBench", {"./bench"}, e_start_mode::benchmark, "./bench"},
    // Anything else with a leading dash is an option we do not know.
    {"DashHelp", {"-help"}, e_start_mode::unknown_option, "-help"},
    {"SingleDashXboard", {"-xboard"}, e_start_mode::unknown_option, "-xboard"},
    {"DoubleDash", {"--"}, e_start_mode::unknown_option, "--"},
    {"Dash", {"-"}, e_start_mode::unknown_option, "-"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, testing::ValuesIn(command_line_cases),
                         [](const testing::TestParamInfo<s_command_line_case>& command_line) {
                             return std::string(command_line.param.name);
                         });

struct s_search_case {
    const char* name;
    std::vector<const char*> arguments;
    e_start_mode mode;
    e_search_kind search;
    const char* argument;
};

void PrintTo(const s_search_case& c, std::ostream* os) { *os << c.name; }

class SearchOption : public testing::TestWithParam<s_search_case> {};

// "--search NAME" goes with any mode, before or after it, and is no first argument.
TEST_P(SearchOption, ChoosesThePlayerBesideTheMode) {
    std::vector<const char*> argv{"pawnstorm"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const s_start start = read_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(start.mode, GetParam().mode);
    EXPECT_EQ(start.search, GetParam().search);
    EXPECT_STREQ(start.argument, GetParam().argument);
}

const s_search_case search_cases[] = {
    {"DefaultIsClassic", {"-x"}, e_start_mode::xboard, e_search_kind::classic, nullptr},
    {"StrongBeforeXboard", {"--search", "strong", "-x"}, e_start_mode::xboard, e_search_kind::strong, nullptr},
    {"StrongAfterUci", {"--uci", "--search", "strong"}, e_start_mode::uci, e_search_kind::strong, nullptr},
    {"StrongAtTheConsole", {"--search", "strong"}, e_start_mode::console, e_search_kind::strong, nullptr},
    {"EqualsForm", {"--search=strong", "--xboard"}, e_start_mode::xboard, e_search_kind::strong, nullptr},
    {"ClassicNamed", {"--search", "classic", "--uci"}, e_start_mode::uci, e_search_kind::classic, nullptr},
    {"CaseIgnored", {"--search", "Strong"}, e_start_mode::console, e_search_kind::strong, nullptr},
    {"LastOneCounts",
     {"--search", "strong", "--search", "classic"},
     e_start_mode::console,
     e_search_kind::classic,
     nullptr},
    {"UnknownPlayer", {"-x", "--search", "weak"}, e_start_mode::bad_search, e_search_kind::classic, "weak"},
    {"MissingPlayer", {"-x", "--search"}, e_start_mode::bad_search, e_search_kind::classic, ""},
    {"EmptyEqualsForm", {"--search="}, e_start_mode::bad_search, e_search_kind::classic, ""},
    {"LongerWordIsNoOption", {"--searches"}, e_start_mode::unknown_option, e_search_kind::classic, "--searches"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SearchOption, testing::ValuesIn(search_cases),
                         [](const testing::TestParamInfo<s_search_case>& c) { return std::string(c.param.name); });

const std::string usage_text =
    "usage: pawnstorm [OPTION | GAMEFILE]\n"
    "Without an argument, play chess at the console.\n"
    "  -x, --xboard    talk the xboard protocol on standard input and output\n"
    "  --uci           talk the UCI protocol on standard input and output\n"
    "  --unicode       play at the console, the board drawn with chess symbols\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the name and version and exit\n"
    "  --search NAME   the search player: classic (the default) or strong\n"
    "  bench [DEPTH]   search the bench positions on one thread, print N nodes M nps\n"
    "  --review PGN    review every game of the PGN file with the strong player\n"
    "  GAMEFILE        replay every game of the file as a benchmark and exit\n";

struct s_answer {
    std::string out, errors;
    int status = -1;
    bool answered = false;
};

s_answer answer(e_start_mode mode, const char* argument = nullptr) {
    std::ostringstream out, errors;
    s_answer a;
    a.answered = answer_without_running({mode, argument}, out, errors, a.status);
    a.out = out.str();
    a.errors = errors.str();
    return a;
}

TEST(ProgramOptions, HelpPrintsTheUsageAndSucceeds) {
    const s_answer a = answer(e_start_mode::help);
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.out, usage_text);
    EXPECT_EQ(a.errors, "");
    EXPECT_EQ(a.status, 0);
}

TEST(ProgramOptions, VersionPrintsNameAndProjectVersion) {
    const s_answer a = answer(e_start_mode::version);
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.out, std::string("pawnstorm ") + PAWNSTORM_VERSION + "\n");
    EXPECT_EQ(a.status, 0);
}

TEST(ProgramOptions, UnknownOptionGoesToStandardErrorWithStatus2) {
    const s_answer a = answer(e_start_mode::unknown_option, "-q");
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.errors, "pawnstorm: unknown option -q\n" + usage_text);
    EXPECT_EQ(a.status, 2);
}

TEST(ProgramOptions, UnknownSearchPlayerGoesToStandardErrorWithStatus2) {
    const s_answer a = answer(e_start_mode::bad_search, "weak");
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.errors, "pawnstorm: --search takes classic or strong, not \"weak\"\n" + usage_text);
    EXPECT_EQ(a.status, 2);
}

TEST(ProgramOptions, BenchDepthOutOfRangeGoesToStandardErrorWithStatus2) {
    const s_answer a = answer(e_start_mode::bad_bench_depth, "61");
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.errors, "pawnstorm: bench takes a depth from 1 to 60, not \"61\"\n" + usage_text);
    EXPECT_EQ(a.status, 2);
}

// The strong player's bench unless "--search" names a player.
TEST(ProgramOptions, BenchIsTheStrongPlayersUnlessOneIsNamed) {
    const char* plain[] = {"pawnstorm", "bench"};
    EXPECT_EQ(bench_search_kind(read_command_line(2, plain)), e_search_kind::strong);
    const char* classic[] = {"pawnstorm", "--search", "classic", "bench"};
    EXPECT_EQ(bench_search_kind(read_command_line(4, classic)), e_search_kind::classic);
}

TEST(ProgramOptions, ModesThatRunTheProgramAreLeftToIt) {
    for (e_start_mode mode :
         {e_start_mode::console, e_start_mode::console_unicode, e_start_mode::xboard, e_start_mode::benchmark})
        EXPECT_FALSE(answer(mode, "games.txt").answered);
}

}  // namespace
