#include "driver/xboard/xboard_front_end.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "driver/shared/long_game.h"
#include "support/controller_probe.h"
#include "support/fake_engine.h"
#include "support/positions.h"

namespace {

// The lines a front end reads and the replies it writes.
class c_xboard_lines {
public:
    explicit c_xboard_lines(const std::string& text) : in(text) {}

    c_input_lines& input() { return lines; }
    std::ostream& replies() { return out; }
    std::string output() const { return out.str(); }

private:
    std::istringstream in;
    c_stream_source source{in};
    c_input_lines lines{source, max_protocol_line_length};
    std::ostringstream out;
};

// A front end on those lines. Its book player always answers e2-e4,
// unless the test puts other players in.
class XboardFrontEnd : public testing::Test {
protected:
    std::unique_ptr<c_xboard_front_end> front_end;
    std::string log;

    c_xboard_front_end& start(c_xboard_lines& session) {
        front_end = std::make_unique<c_xboard_front_end>(session.input(), session.replies());
        c_interactie& controller = front_end->game_controller();
        const Move e4 = legal_move(controller.game().position, "e2e4");
        c_controller_probe::replace_players(
            controller, new c_fake_engine(controller.game(), "book", log, status_settled, e4), nullptr);
        return *front_end;
    }
    // The input run to its end; what was written.
    std::string run(const std::string& input) {
        c_xboard_lines session(input);
        start(session).run();
        return session.output();
    }
    c_interactie& controller() { return front_end->game_controller(); }
    const c_partij& game() { return controller().game(); }
    s_clock& clock() { return front_end->computer_clock(); }
    s_player_limits& limits() { return front_end->game_controller().search_limits(); }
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

TEST_F(XboardFrontEnd, ClockWords) {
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
        {"level 0 0 1", 0, 0, 10, 0, 0, d0, ""},  // the increment alone: think on it
        {"level 0 0 0.5", 0, 0, 5, 0, 0, d0, ""},
        {"level 0 0 0", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level 0 0 0"},
        {"level 0 0", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level 0 0"},
        {"level 0 1:x 5", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level 0 1:x 5"},
        {"level", b0, r0, i0, m0, t0, d0, "Error (time control invalid): level"},
        {"level 0 99999999999999999999 0", max_clock, max_clock, 0, 0, 0, d0, ""},  // held at the clock limit
        {"level 0 5 -3", 3000, 3000, 0, 0, 0, d0, ""},                              // no negative increment
        // An increment with a fraction of a second, to the clock's tenths.
        {"level 0 0:10 0.1", 100, 100, 1, 0, 0, d0, ""},
        {"level 0 1 1.5", 600, 600, 15, 0, 0, d0, ""},
        {"level 0 1 0.05", 600, 600, 1, 0, 0, d0, ""},  // to the nearest tenth
        {"level 0 1 0.049", 600, 600, 0, 0, 0, d0, ""},
        {"level 0 1 2.", 600, 600, 20, 0, 0, d0, ""},
        {"level 0 1 -0.5", 600, 600, 0, 0, 0, d0, ""},
        {"level 0 1 99999999999999999999.9", 600, 600, max_clock, 0, 0, d0, ""},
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
        c_xboard_lines session(std::string(c.line) + "\n");
        start(session);
        clock().base = b0;
        clock().remaining = r0;
        clock().increment = i0;
        clock().moves_per_session = m0;
        limits().move_time_ms = t0;
        limits().depth = d0;
        front_end->run();
        EXPECT_EQ(clock().base, c.base) << c.line;
        EXPECT_EQ(clock().remaining, c.remaining) << c.line;
        EXPECT_EQ(clock().increment, c.increment) << c.line;
        EXPECT_EQ(clock().moves_per_session, c.moves_per_session) << c.line;
        EXPECT_EQ(limits().move_time_ms, c.move_time_ms) << c.line;
        EXPECT_EQ(limits().depth, c.depth_limit) << c.line;
        const std::string error = *c.error ? std::string(c.error) + "\n" : "";
        EXPECT_EQ(session.output(), error) << c.line;
    }
}

// A tenth of a second's increment is added after each computer move, as a whole one is.
TEST_F(XboardFrontEnd, FractionalIncrementReachesTheClock) {
    for (const auto& [level, remaining] : {std::pair{"level 0 0:10 0.1", 101}, {"level 0 0:10 2", 120}}) {
        EXPECT_EQ(run(std::string(level) + "\ngo\n"), "move e2e4 \n") << level;
        EXPECT_EQ(clock().remaining, remaining) << level;
    }
}

TEST_F(XboardFrontEnd, NewEndsTheDepthLimitButKeepsTheTimeControl) {
    EXPECT_EQ(run("level 40 5 0\nsd 5\ne2e4\nnew\n"), "");
    EXPECT_EQ(limits().depth, 0);
    EXPECT_EQ(clock().moves_per_session, 40u);
    EXPECT_EQ(game().count, 0);
}

TEST_F(XboardFrontEnd, PingIsAnsweredInTurn) {
    EXPECT_EQ(run("ping 7\nping\npingx\n"), "pong 7\npong \nError (unknown command): pingx\n");
}

// What each word of the game does to the game and to who plays it.
TEST_F(XboardFrontEnd, GameWords) {
    const struct {
        const char* input;
        const char* output;
        int cursor;
        e_player_kind white_kind, black_kind;
    } cases[] = {
        {"go\n", "move e2e4 \n", 1, e_player_kind::computer, e_player_kind::human},
        {" go \n", "move e2e4 \n", 1, e_player_kind::computer,
         e_player_kind::human},  // blanks around a word mean nothing
        {"go\nquit\ne7e5\n", "move e2e4 \n", 1, e_player_kind::computer, e_player_kind::human},
        {"e2e4\nnew\n", "", 0, e_player_kind::human, e_player_kind::human},
        // The first protocol's "random" has the computer play the side not to move.
        {"e2e4\nrandom\n", "", 1, e_player_kind::computer, e_player_kind::human},
        {"go\nforce\n", "move e2e4 \n", 1, e_player_kind::human, e_player_kind::human},
        {"go\nwhite\n", "move e2e4 \n", 1, e_player_kind::human, e_player_kind::human},
        {"go\nblack\n", "move e2e4 \n", 1, e_player_kind::human, e_player_kind::human},
        {"go\nresult 1-0 {White mates}\n", "move e2e4 \n", 1, e_player_kind::human, e_player_kind::human},
        {"e2e4\ne7e5\nundo\n", "", 1, e_player_kind::human, e_player_kind::human},
        {"e2e4\ne7e5\nremove\n", "", 0, e_player_kind::human, e_player_kind::human},
        {"undo\nremove\n", "", 0, e_player_kind::human, e_player_kind::human},
        {"xboard\n?\nhard\neasy\notim 300\n", "", 0, e_player_kind::human, e_player_kind::human},
        // The console's words are no commands here.
        {"help\nh\n", "Error (unknown command): help\nError (unknown command): h\n", 0, e_player_kind::human,
         e_player_kind::human},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.input), c.output) << c.input;
        EXPECT_EQ(game().cursor, c.cursor) << c.input;
        EXPECT_EQ(controller().side_kind(white), c.white_kind) << c.input;
        EXPECT_EQ(controller().side_kind(black), c.black_kind) << c.input;
    }
}

TEST_F(XboardFrontEnd, PostSwitchesThinkingLines) {
    run("post\n");
    EXPECT_TRUE(front_end->settings().post);
    run("post\nnopost\n");
    EXPECT_FALSE(front_end->settings().post);
}

// A line longer than the first protocol's 79 characters is discarded whole.
TEST_F(XboardFrontEnd, LongLineIsUnknown) {
    EXPECT_EQ(run(std::string(90, 'x') + "\nquit\n"), "Error (unknown command): " + std::string(79, 'x') + "\n");
}

TEST_F(XboardFrontEnd, Moves) {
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
        c_xboard_lines session(std::string(c.text) + "\n");
        start(session);
        // A pawn more keeps a knight promotion from ending the game.
        controller().load_position(state_from_fen("7k/4P3/8/8/8/8/P7/4K3 w - - 0 1"));
        front_end->run();
        Move played;
        EXPECT_EQ(game().get_move(0, played), c.legal) << c.text;
        if (c.legal) {
            EXPECT_EQ(played.promoted_type(), c.promoted_type) << c.text;
            EXPECT_EQ(session.output(), "") << c.text;
        } else {
            EXPECT_EQ(session.output(), "Error (unknown command): " + std::string(c.text) + "\n");
        }
    }
}

TEST_F(XboardFrontEnd, EndOfInputEndsTheSession) { EXPECT_EQ(run(""), ""); }

TEST_F(XboardFrontEnd, SecondProtocolWordsAreUnknownWithoutProtover) {
    EXPECT_EQ(run("hint\nsetboard 8/8/8/8/8/8/8/8 w - - 0 1\nplayother\nquit\n"),
              "Error (unknown command): hint\n"
              "Error (unknown command): setboard 8/8/8/8/8/8/8/8 w - - 0 1\n"
              "Error (unknown command): playother\n");
}

TEST_F(XboardFrontEnd, ProtoverTwoAnswersTheFeaturesAndOpensTheSecondProtocol) {
    const std::string features = run("protover 2\nhint\nbk\nplayother\n");
    EXPECT_EQ(features.rfind("feature myname=\"pawnstorm ", 0), 0u) << features;
    EXPECT_EQ(features.substr(features.size() - 15), "feature done=1\n");
    EXPECT_EQ(controller().side_kind(white), e_player_kind::human);
    EXPECT_EQ(controller().side_kind(black), e_player_kind::computer);
}

TEST_F(XboardFrontEnd, SetboardTakesALegalPositionAndRefusesAnImpossibleOne) {
    const std::string output =
        run("protover 2\n"
            "setboard 4k3/8/8/8/8/8/8/R3K3 b Q - 17 40\n"
            "setboard 4k3/8/8/8/8/8/8/R3K3 w - - 0 1 e2e4\n"
            "setboard 4k3/8/8/8/8/8/8/R3K2K w - - 0 1\n"
            "setboard 4k3/8/8/8/8/8/8/R3K2r b - - 0 1\n"  // white in check with black to move
            "quit\n");
    EXPECT_NE(output.find("tellusererror Illegal position\n"
                          "Error (illegal position): setboard 4k3/8/8/8/8/8/8/R3K3 w - - 0 1 e2e4\n"
                          "tellusererror Illegal position\n"
                          "Error (illegal position): setboard 4k3/8/8/8/8/8/8/R3K2K w - - 0 1\n"
                          "tellusererror Illegal position\n"
                          "Error (illegal position): setboard 4k3/8/8/8/8/8/8/R3K2r b - - 0 1\n"),
              std::string::npos)
        << output;
    // The first position stands: black to move, white may still castle long, 17 half-moves counted.
    EXPECT_EQ(controller().side_to_move(), black);
    EXPECT_EQ(c_controller_probe::start_half_moves(controller()), 17);
    EXPECT_FALSE(game().position.moved.has(sq_a1));
    EXPECT_FALSE(game().position.moved.has(sq_e1));
}

// Lines that arrive while the computer searches. The whole input is there
// from the start, as when a front end sends it during the search; the search
// has no time limit, so only the input can end it.
TEST_F(XboardFrontEnd, InputDuringASearch) {
    const struct {
        const char* input;
        const char* output;  // "MOVE" stands for the move line
        int cursor;
    } cases[] = {
        {"go\n?\nping 1\n", "MOVEpong 1\n", 1},
        {"go\nnew\nping 2\n", "pong 2\n", 0},
        {"go\nresult 1-0 {White resigns}\nping 3\n", "pong 3\n", 0},
        {"go\nforce\nping 4\n", "pong 4\n", 0},
        {"go\nquit\nping 5\n", "", 0},
        {"force\ne2e4\ngo\nundo\nping 6\n", "pong 6\n", 0},
    };
    for (const auto& c : cases) {
        c_xboard_lines session(c.input);
        start(session);
        c_controller_probe::replace_players(controller(), nullptr, nullptr);
        limits().move_time_ms = 1000 * 1000;
        front_end->run();
        std::string output = session.output();
        if (output.rfind("move ", 0) == 0) output.replace(0, output.find('\n') + 1, "MOVE");
        EXPECT_EQ(output, c.output) << c.input;
        EXPECT_EQ(game().cursor, c.cursor) << c.input;
    }
}

// The game goes on past a full record, which starts again from a later
// position: the computer moves into the full record and beyond.
TEST_F(XboardFrontEnd, GameGoesOnPastTheFullRecord) {
    c_xboard_lines session("go\ngo\n");
    start(session);
    load_long_game(controller(), c_notatie::max_moves - 1);
    const c_stelling start_position = game().position;
    limits().depth = 1;
    front_end->run();
    const std::string output = session.output();
    EXPECT_EQ(occurrences(output, "move "), 2u) << output;
    EXPECT_EQ(occurrences(output, "\n"), 2u) << output;
    EXPECT_EQ(game().count, c_partij::kept_moves + 1);
    EXPECT_EQ(game().cursor, game().count);
    // Two moves back from the position on the board lies the one before them.
    ASSERT_TRUE(controller().take_back() && controller().take_back());
    EXPECT_EQ(state_difference(game().position, start_position), "");
}

}  // namespace
