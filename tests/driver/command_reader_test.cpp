#include "driver/command_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "console_capture.h"
#include "game_helpers.h"

namespace {

struct s_read {
    char command;
    std::string line;
};

// Reads one command from the given input.
s_read read_one(c_interactie& controller, c_console_capture&) {
    char line[command_line_size];
    Move typed;
    const char command = read_command(controller, line, typed);
    return {command, line};
}

class CommandReader : public testing::Test {
protected:
    c_interactie controller{test_output, test_clock};
    c_clock_guard clocks;
};

struct s_clock_case {
    const char* line;
    i32 base, remaining, increment;  // expected clocks; the start values are 1234, 567, 8
    const char* error;               // expected error line, or empty
};

constexpr i32 start_base = 1234, start_remaining = 567, start_increment = 8;

TEST_F(CommandReader, XboardClockWords) {
    const s_clock_case cases[] = {
        {"level 0 5 0", 3000, 3000, 0, ""},
        {"level 0 2 12", 1200, 1200, 120, ""},
        {"level 0 0:30 0", 300, 300, 0, ""},
        {"level 0 0:05 0", 100, 100, 0, ""},  // raised to ten seconds
        {"level 0 1:30", 900, 900, 0, ""},    // no increment: 0
        {"level 0 1: 5 2", 650, 650, 20, ""},  // blanks before a number are skipped
        {"level 40 5 0", start_base, start_remaining, start_increment, "Error (time control invalid): level 40 5 0"},
        {"level 0 0 5", start_base, start_remaining, start_increment, "Error (time control invalid): level 0 0 5"},
        {"level 0 1:x 5", start_base, start_remaining, start_increment, "Error (time control invalid): level 0 1:x 5"},
        {"level", start_base, start_remaining, start_increment, "Error (time control invalid): level"},
        {"level 0 99999999999999999999 0", max_clock, max_clock, 0, ""},  // held at the clock limit
        {"level 0 5 -3", 3000, 3000, 0, ""},                             // no negative increment
        {"time 6000", start_base, 600, start_increment, ""},
        {"time 50", start_base, 10, start_increment, ""},
        {"time -7", start_base, 10, start_increment, ""},
        {"time 99999999999999", start_base, max_clock, start_increment, ""},
        {"time abc", start_base, start_remaining, start_increment, "Error (time invalid): time abc"},
        {"timestamp", start_base, start_remaining, start_increment, "Error (time invalid): timestamp"},
        {"otim 100", start_base, start_remaining, start_increment, ""},
    };
    for (const s_clock_case& c : cases) {
        test_clock.base = start_base;
        test_clock.remaining = start_remaining;
        test_clock.increment = start_increment;
        c_console_capture console(std::string(c.line) + "\nquit\n", true);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, ':') << c.line;
        EXPECT_EQ(test_clock.base, c.base) << c.line;
        EXPECT_EQ(test_clock.remaining, c.remaining) << c.line;
        EXPECT_EQ(test_clock.increment, c.increment) << c.line;
        const std::string error = *c.error ? std::string(c.error) + "\n" : "";
        EXPECT_EQ(console.output(), error) << c.line;
    }
}

TEST_F(CommandReader, XboardWordsBecomeCommands) {
    const struct {
        const char* word;
        char command;
        const char* line;
    } cases[] = {
        {"new", ':', ":n"},   {"random", '!', "!p"}, {"quit", ':', ":x"}, {"force", '!', "!."},
        {"white", '!', "!."}, {"black", '!', "!."},  {"go", '!', "!s"},   {"undo", 't', "undo"},
        {"remove", 'T', "remove"},
    };
    for (const auto& c : cases) {
        c_console_capture console(std::string(c.word) + "\n", true);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, c.command) << c.word;
        EXPECT_EQ(r.line, c.line) << c.word;
        EXPECT_EQ(console.output(), "") << c.word;
    }
}

TEST_F(CommandReader, XboardIgnoresWordsItHasNoUseFor) {
    c_console_capture console("xboard\n?\nresult 1-0 {White mates}\nhard\neasy\notim 300\ngo\n", true);
    EXPECT_EQ(read_one(controller, console).line, "!s");
    EXPECT_EQ(console.output(), "");
}

TEST_F(CommandReader, XboardPostSwitchesThinkingLines) {
    c_console_capture console("post\nquit\nnopost\nquit\n", true);
    read_one(controller, console);
    EXPECT_TRUE(test_output.post_mode);
    read_one(controller, console);
    EXPECT_FALSE(test_output.post_mode);
}

TEST_F(CommandReader, ConsoleCommandsAndPrompt) {
    const struct {
        const char* input;
        char command;
        const char* line;
    } cases[] = {
        {"\n", 'v', ""},      {"t\n", 't', "t"},    {"T\n", 'T', "T"},        {":n\n", ':', ":n"},
        {"!5\n", '!', "!5"},  {":L par\n", ':', ":L par"},                      {"?\n", '?', "?"},
        {"t\r\n", 't', "t"},  // a carriage return before the line end is not part of the line
        {"t", 't', "t"},      // the last line may lack its line end
    };
    for (const auto& c : cases) {
        c_console_capture console(c.input);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, c.command) << c.input;
        EXPECT_EQ(r.line, c.line) << c.input;
        EXPECT_EQ(console.output(), "\n> ") << c.input;
    }
}

TEST_F(CommandReader, LongLineIsCutAfterSeventyNineCharacters) {
    const std::string first = ":L" + std::string(77, 'a');
    c_console_capture console(first + "X!3\n");
    const s_read cut = read_one(controller, console);
    EXPECT_EQ(cut.command, ':');
    EXPECT_EQ(cut.line, first);  // the 80th character, X, stands for the line end
    const s_read rest = read_one(controller, console);
    EXPECT_EQ(rest.command, '!');
    EXPECT_EQ(rest.line, "!3");
}

TEST_F(CommandReader, LineOfExactlySeventyNineCharactersKeepsTheNextLine) {
    const std::string first = ":L" + std::string(77, 'b');
    c_console_capture console(first + "\nt\n");
    EXPECT_EQ(read_one(controller, console).line, first);
    EXPECT_EQ(read_one(controller, console).line, "t");
}

TEST_F(CommandReader, ConsoleTypedMoves) {
    c_console_capture console("e5\nz\ne4\n");
    char line[command_line_size];
    Move typed;
    EXPECT_EQ(read_command(controller, line, typed), 'z');
    EXPECT_EQ(typed.from, 12);
    EXPECT_EQ(typed.to, 28);
    EXPECT_EQ(console.output(), "\n> ?\n> ?\n> ");
}

TEST_F(CommandReader, XboardMoves) {
    controller.load_position(state_from_fen("7k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
    const struct {
        const char* text;
        bool legal;
        u8 promoted_type;
    } cases[] = {
        {"e7e8q", true, queen}, {"e7e8n", true, knight}, {"e7e8", true, queen},
        {"e7e8b", false, 0},  // a lower-case b is a file, never a bishop
        {"newx", false, 0},     {"e1e3", false, 0},
        {"x\xff" "e1d1", false, 0},  // the parser would stop at the byte 255 and read e1d1
    };
    for (const auto& c : cases) {
        c_console_capture console(std::string(c.text) + "\nquit\n", true);
        char line[command_line_size];
        Move typed;
        const char command = read_command(controller, line, typed);
        EXPECT_EQ(command, c.legal ? 'z' : ':') << c.text;
        if (c.legal) {
            EXPECT_EQ(typed.promoted_type(), c.promoted_type) << c.text;
            EXPECT_EQ(console.output(), "") << c.text;
        } else {
            EXPECT_EQ(console.output(), "Error (unknown command): " + std::string(c.text) + "\n");
        }
    }
}

TEST_F(CommandReader, EndOfInputEndsTheProgram) {
    for (bool xboard : {false, true}) {
        c_console_capture console("", xboard);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, ':');
        EXPECT_EQ(r.line, ":x");
        EXPECT_EQ(console.output(), xboard ? "" : "\n> ");
    }
}

}  // namespace
