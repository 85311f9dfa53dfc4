#include "driver/program_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct s_command_line_case {
    std::vector<const char*> arguments;  // after the program name
    e_start_mode mode;
    const char* argument;
};

class CommandLine : public testing::TestWithParam<s_command_line_case> {};

TEST_P(CommandLine, GivesTheModeAndItsArgument) {
    std::vector<const char*> argv{"pawnstorm"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const s_start start = read_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(start.mode, GetParam().mode);
    EXPECT_STREQ(start.argument, GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         testing::Values(s_command_line_case{{}, e_start_mode::console, nullptr},
                                         s_command_line_case{{"-x"}, e_start_mode::xboard, nullptr},
                                         s_command_line_case{{"--xboard"}, e_start_mode::xboard, nullptr},
                                         s_command_line_case{{"--uci"}, e_start_mode::uci, nullptr},
                                         s_command_line_case{{"--help"}, e_start_mode::help, nullptr},
                                         s_command_line_case{{"--version"}, e_start_mode::version, nullptr},
                                         s_command_line_case{{"games.txt"}, e_start_mode::benchmark, "games.txt"},
                                         // Only the first argument counts.
                                         s_command_line_case{
                                             {"games.txt", "--help"}, e_start_mode::benchmark, "games.txt"},
                                         s_command_line_case{{"-x", "games.txt"}, e_start_mode::xboard, nullptr},
                                         // Anything else with a leading dash is an option we do not know.
                                         s_command_line_case{{"-h"}, e_start_mode::unknown_option, "-h"},
                                         s_command_line_case{{"-xboard"}, e_start_mode::unknown_option, "-xboard"},
                                         s_command_line_case{{"--"}, e_start_mode::unknown_option, "--"},
                                         s_command_line_case{{"-"}, e_start_mode::unknown_option, "-"}));

const std::string usage_text =
    "usage: pawnstorm [OPTION | GAMEFILE]\n"
    "Without an argument, play chess at the console.\n"
    "  -x, --xboard    talk the xboard protocol on standard input and output\n"
    "  --uci           talk the UCI protocol on standard input and output\n"
    "  --help          show this help and exit\n"
    "  --version       show the name and version and exit\n"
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

TEST(ProgramOptions, ModesThatRunTheProgramAreLeftToIt) {
    for (e_start_mode mode : {e_start_mode::console, e_start_mode::xboard, e_start_mode::benchmark})
        EXPECT_FALSE(answer(mode, "games.txt").answered);
}

}  // namespace
