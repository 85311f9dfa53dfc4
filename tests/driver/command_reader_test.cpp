#include "driver/command_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "console_capture.h"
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
    const char command = read_command(console.input(), controller, console.session(), line, typed);
    return {command, line};
}

class CommandReader : public testing::Test {
protected:
    c_interactie controller{test_output, test_clock};
    c_front_end_guard guard;
};

struct s_clock_case {
    const char* line;
    i32 base, remaining, increment;  // expected clocks
    u32 moves_per_session;
    i32 move_time_ms;
    u8 depth_limit;
    const char* error;  // expected error line, or empty
};

// The clock each case starts from.
constexpr i32 b0 = 1234, r0 = 567, i0 = 8;
constexpr u32 m0 = 7;
constexpr i32 t0 = 2000;
constexpr u8 d0 = 9;

TEST_F(CommandReader, XboardClockWords) {
    const s_clock_case cases[] = {
        // "level" sets the whole clock and ends a fixed time per move.
        {"level 0 5 0", 3000, 3000, 0, 0, 0, d0, ""},
        {"level 0 2 12", 1200, 1200, 120, 0, 0, d0, ""},
        {"level 0 0:30 0", 300, 300, 0, 0, 0, d0, ""},
        {"level 0 0:05 0", 100, 100, 0, 0, 0, d0, ""},   // raised to ten seconds
        {"level 0 1:30", 900, 900, 0, 0, 0, d0, ""},     // no increment: 0
        {"level 0 1: 5 2", 650, 650, 20, 0, 0, d0, ""},  // blanks before a number are skipped
        {"level 40 5 0", 3000, 3000, 0, 40, 0, d0, ""},  // 40 moves in five minutes, then five again
        {"level 40 0:30 0", 300, 300, 0, 40, 0, d0, ""},
        {"level 40 25+5 0", 15000, 15000, 0, 40, 0, d0, ""},  // what follows the base is passed over
        {"level -1 5 0", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level -1 5 0"},
        {"level 0 0 5", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level 0 0 5"},
        {"level 0 1:x 5", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level 0 1:x 5"},
        {"level", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level"},
        {"level 0 99999999999999999999 0", max_clock, max_clock, 0, 0, 0, d0, ""},  // held at the clock limit
        {"level 0 5 -3", 3000, 3000, 0, 0, 0, d0, ""},                              // no negative increment
        // "st" and "sd" set one limit each and leave the clock alone.
        {"st 1", b0, r0, i0, m0, 1000, d0, ""},
        {"st 30", b0, r0, i0, m0, 30000, d0, ""},
        {"st 99999999", b0, r0, i0, m0, max_move_time_ms, d0, ""},
        {"st 0", b0, r0, i0, m0, t0, d0, "Error (time control invalid): st 0"},
        {"st x", b0, r0, i0, m0, t0, d0, "Error (time control invalid): st x"},
        {"sd 4", b0, r0, i0, m0, t0, 4, ""},
        {"sd 99", b0, r0, i0, m0, t0, 15, ""},  // no deeper than the search goes
        {"sd 0", b0, r0, i0, m0, t0, d0, "Error (depth invalid): sd 0"},
        {"sd", b0, r0, i0, m0, t0, d0, "Error (depth invalid): sd"},
        {"time 6000", b0, 600, i0, m0, t0, d0, ""},
        {"time 50", b0, 5, i0, m0, t0, d0, ""},  // the clock as it is, never raised
        {"time 9", b0, 0, i0, m0, t0, d0, ""},
        {"time -7", b0, 0, i0, m0, t0, d0, ""},
        {"time 99999999999999", b0, max_clock, i0, m0, t0, d0, ""},
        {"time abc", b0, r0, i0, m0, t0, d0, "Error (time invalid): time abc"},
        {"timestamp", b0, r0, i0, m0, t0, d0, "Error (time invalid): timestamp"},
        {"otim 100", b0, r0, i0, m0, t0, d0, ""},
    };
    for (const s_clock_case& c : cases) {
        test_clock.base = b0;
        test_clock.remaining = r0;
        test_clock.increment = i0;
        test_clock.moves_per_session = m0;
        test_clock.move_time_ms = t0;
        test_clock.depth_limit = d0;
        c_console_capture console(std::string(c.line) + "\nquit\n", true);
        const s_read r = read_one(controller, console);
        EXPECT_EQ(r.command, ':') << c.line;
        EXPECT_EQ(test_clock.base, c.base) << c.line;
        EXPECT_EQ(test_clock.remaining, c.remaining) << c.line;
        EXPECT_EQ(test_clock.increment, c.increment) << c.line;
        EXPECT_EQ(test_clock.moves_per_session, c.moves_per_session) << c.line;
        EXPECT_EQ(test_clock.move_time_ms, c.move_time_ms) << c.line;
        EXPECT_EQ(test_clock.depth_limit, c.depth_limit) << c.line;
        const std::string error = *c.error ? std::string(c.error) + "\n" : "";
        EXPECT_EQ(console.output(), error) << c.line;
    }
}

TEST_F(CommandReader, XboardNewEndsTheDepthLimitButKeepsTheTimeControl) {
    test_clock.depth_limit = 5;
    test_clock.moves_per_session = 40;
    c_console_capture console("new\n", true);
    EXPECT_EQ(read_one(controller, console).line, ":n");
    EXPECT_EQ(test_clock.depth_limit, 0);
    EXPECT_EQ(test_clock.moves_per_session, 40u);
}

TEST_F(CommandReader, XboardPingIsAnsweredInTurn) {
    c_console_capture console("ping 7\nping\npingx\ngo\n", true);
    EXPECT_EQ(read_one(controller, console).line, "!s");
    EXPECT_EQ(console.output(), "pong 7\npong \nError (unknown command): pingx\n");
}

TEST_F(CommandReader, XboardWordsBecomeCommands) {
    const struct {
        const char* word;
        char command;
        const char* line;
    } cases[] = {
        {"new", ':', ":n"},        {"random", '!', "!p"},
        {"quit", ':', ":x"},       {"force", '!', "!."},
        {"white", '!', "!."},      {"black", '!', "!."},
        {"go", '!', "!s"},         {"undo", 't', "undo"},
        {"remove", 'T', "remove"}, {"result 1-0 {White mates}", '!', "!."},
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
    c_console_capture console("xboard\n?\nhard\neasy\notim 300\ngo\n", true);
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
    c_console_capture xboard(std::string(90, 'x') + "\nquit\n", true);
    EXPECT_EQ(read_one(controller, xboard).line, ":x");
    EXPECT_EQ(xboard.output(), "Error (unknown command): " + std::string(79, 'x') + "\n");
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
    c_console_capture xboard(" new \n", true);
    const s_read r = read_one(controller, xboard);
    EXPECT_EQ(r.command, ':');
    EXPECT_EQ(r.line, ":n");
}

TEST_F(CommandReader, ConsoleTypedMoves) {
    c_console_capture console("e5\nz\ne4\n");
    char line[command_line_size];
    Move typed;
    EXPECT_EQ(read_command(console.input(), controller, console.session(), line, typed), 'z');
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
        {"e7e8q", true, queen},
        {"e7e8n", true, knight},
        {"e7e8", true, queen},
        {"e7e8b", false, 0},  // a lower-case b is a file, never a bishop
        {"newx", false, 0},
        {"e1e3", false, 0},
        {"x\xff"
         "e1d1",
         false, 0},  // the parser would stop at the byte 255 and read e1d1
    };
    for (const auto& c : cases) {
        c_console_capture console(std::string(c.text) + "\nquit\n", true);
        char line[command_line_size];
        Move typed;
        const char command = read_command(console.input(), controller, console.session(), line, typed);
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

namespace {

TEST_F(CommandReader, SecondProtocolWordsAreUnknownWithoutProtover) {
    c_console_capture console("hint\nsetboard 8/8/8/8/8/8/8/8 w - - 0 1\nplayother\nquit\n", true);
    EXPECT_EQ(read_one(controller, console).line, ":x");
    EXPECT_EQ(console.output(),
              "Error (unknown command): hint\n"
              "Error (unknown command): setboard 8/8/8/8/8/8/8/8 w - - 0 1\n"
              "Error (unknown command): playother\n");
}

TEST_F(CommandReader, ProtoverTwoAnswersTheFeaturesAndOpensTheSecondProtocol) {
    c_console_capture console("protover 2\nhint\nbk\nplayother\n", true);
    const s_read r = read_one(controller, console);
    EXPECT_EQ(r.command, '!');
    EXPECT_EQ(r.line, "!p");
    const std::string features = console.output();
    EXPECT_EQ(features.rfind("feature myname=\"pawnstorm ", 0), 0u) << features;
    EXPECT_EQ(features.substr(features.size() - 15), "feature done=1\n");
}

TEST_F(CommandReader, SetboardTakesALegalPositionAndRefusesAnImpossibleOne) {
    c_console_capture console(
        "protover 2\n"
        "setboard 4k3/8/8/8/8/8/8/R3K3 b Q - 17 40\n"
        "setboard 4k3/8/8/8/8/8/8/R3K3 w - - 0 1 e2e4\n"
        "setboard 4k3/8/8/8/8/8/8/R3K2K w - - 0 1\n"
        "setboard 4k3/8/8/8/8/8/8/R3K2r b - - 0 1\n"  // white in check with black to move
        "quit\n",
        true);
    EXPECT_EQ(read_one(controller, console).line, ":x");
    const std::string output = console.output();
    EXPECT_NE(output.find("tellusererror Illegal position\n"
                          "Error (illegal position): setboard 4k3/8/8/8/8/8/8/R3K3 w - - 0 1 e2e4\n"
                          "tellusererror Illegal position\n"
                          "Error (illegal position): setboard 4k3/8/8/8/8/8/8/R3K2K w - - 0 1\n"
                          "tellusererror Illegal position\n"
                          "Error (illegal position): setboard 4k3/8/8/8/8/8/8/R3K2r b - - 0 1\n"),
              std::string::npos)
        << output;
    // The first position stands: black to move, white may still castle long, 17 half-moves counted.
    EXPECT_EQ(controller.side_to_move(), black);
    EXPECT_EQ(controller.start_half_moves(), 17);
    EXPECT_FALSE(controller.game().position.moved.has(sq_a1));
    EXPECT_FALSE(controller.game().position.moved.has(sq_e1));
}

}  // namespace
