#include "driver/console/command_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/shared/console_capture.h"
#include "support/positions.h"
#include "support/test_front_end.h"

namespace {

struct s_read {
    char command;
    std::string line;
};

// Reads one command from the given input.
s_read read_one(c_interactie& controller, c_console_capture& console) {
    char line[command_line_size];
    Move typed;
    const char command = read_command(console.input(), controller, test_output, line, typed);
    return {command, line};
}

class CommandReader : public testing::Test {
protected:
    c_interactie controller{test_output};
    c_front_end_guard guard;
};

TEST_F(CommandReader, ConsoleCommandsAndPrompt) {
    const struct {
        const char* input;
        char command;
        const char* line;
    } cases[] = {
        {"\n", 'v', ""},     {"t\n", 't', "t"},   {"T\n", 'T', "T"},
        {":n\n", ':', ":n"}, {"!5\n", '!', "!5"}, {":L par\n", ':', ":L par"},
        {"?\n", '?', "?"},   {"t\r\n", 't', "t"},  // a carriage return before the line end is not part of the line
        {"t", 't', "t"},                           // the last line may lack its line end
    };
    for (const auto& c : cases) {
        c_console_capture console(c.input);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, c.command) << c.input;
        EXPECT_EQ(r.line, c.line) << c.input;
        EXPECT_EQ(console.output(), "\n> ") << c.input;
    }
}

// A line longer than 79 characters is discarded whole, however it ends: it is
// answered like text that names no move, and no part of it becomes a further
// line. Its line end (LF or CR LF) does not count.
TEST_F(CommandReader, LongLinesAreDiscardedWhole) {
    const std::string name77(77, 'a');
    const struct {
        std::string input;
        const char* output;  // up to the next command
        std::string line;    // of that command
    } cases[] = {
        {":L" + name77 + "X!3\nt\n", "\n> ?\n> ", "t"},
        {":L" + name77 + "\r\nt\n", "\n> ", ":L" + name77},
        {":L" + name77 + "\nt\n", "\n> ", ":L" + name77},
        {":L" + name77 + "\r\r\nt\n", "\n> ?\n> ", "t"},  // only the last CR is the line end's
        {":L" + name77 + "Xe4\r\nt\n", "\n> ?\n> ", "t"},
        {std::string(300, ' ') + "e4\nt\n", "\n> ?\n> ", "t"},
        {":L" + name77 + "X", "\n> ?\n> ", ":x"},  // the last line may lack its line end
    };
    for (const auto& c : cases) {
        c_console_capture console(c.input);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.line, c.line) << c.input;
        EXPECT_EQ(console.output(), c.output) << c.input;
    }
}

// Blanks (and tabs) before and after a command or a move mean nothing.
TEST_F(CommandReader, BlanksAroundCommandsAndMovesAreIgnored) {
    const struct {
        const char* input;
        char command;
        const char* line;
    } cases[] = {
        {"e4 \n", 'z', "e4"},     {"  e4\t\n", 'z', "e4"}, {" t\n", 't', "t"},
        {"\t:n \r\n", ':', ":n"}, {"   \n", 'v', ""},      {" :L par \n", ':', ":L par"},
    };
    for (const auto& c : cases) {
        c_console_capture console(std::string(c.input) + "e4\n");
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, c.command) << c.input;
        EXPECT_EQ(r.line, c.line) << c.input;
    }
}

TEST_F(CommandReader, ConsoleTypedMoves) {
    c_console_capture console("e5\nz\ne4\n");
    char line[command_line_size];
    Move typed;
    EXPECT_EQ(read_command(console.input(), controller, test_output, line, typed), 'z');
    EXPECT_EQ(typed.from, 12);
    EXPECT_EQ(typed.to, 28);
    EXPECT_EQ(console.output(), "\n> ?\n> ?\n> ");
}

TEST_F(CommandReader, EndOfInputEndsTheProgram) {
    c_console_capture console("");
    const s_read r = read_one(controller, console);
    EXPECT_EQ(r.command, ':');
    EXPECT_EQ(r.line, ":x");
    EXPECT_EQ(console.output(), "\n> ");
}

}  // namespace
