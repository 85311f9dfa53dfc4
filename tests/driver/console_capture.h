// Feeds a text to the front end's line reader (input()) and collects what is
// written to std::cout, for the lifetime of the object; restores the stream
// and the test output's mode after.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "driver/input_lines.h"
#include "driver/xboard_adapter.h"
#include "support/test_front_end.h"

class c_console_capture {
   public:
    explicit c_console_capture(const std::string& input, bool xboard = false)
        : in(input), saved_out(std::cout.rdbuf(out.rdbuf())), saved_xboard(test_output.xboard_mode) {
        test_output.xboard_mode = xboard;
        xboard_session.input = &lines;
    }
    ~c_console_capture() {
        std::cout.rdbuf(saved_out);
        test_output.xboard_mode = saved_xboard;
        test_output.protocol_version = 1;
    }
    c_console_capture(const c_console_capture&) = delete;
    c_console_capture& operator=(const c_console_capture&) = delete;

    std::string output() const { return out.str(); }
    c_input_lines& input() { return lines; }
    s_xboard_session& session() { return xboard_session; }

   private:
    std::istringstream in;
    c_stream_source source{in};
    c_input_lines lines{source, max_protocol_line_length};
    s_xboard_session xboard_session;
    std::ostringstream out;
    std::streambuf* saved_out;
    bool saved_xboard;
};

// Restores the clock settings a test changes.
class c_clock_guard {
   public:
    c_clock_guard() = default;
    ~c_clock_guard() {
        test_clock.base = base;
        test_clock.remaining = remaining;
        test_clock.increment = increment;
        test_clock.moves_per_session = moves_per_session;
        test_clock.move_time_ms = move_time_ms;
        test_clock.depth_limit = depth_limit;
        test_output.post_mode = post;
    }
    c_clock_guard(const c_clock_guard&) = delete;
    c_clock_guard& operator=(const c_clock_guard&) = delete;

   private:
    i32 base = test_clock.base, remaining = test_clock.remaining, increment = test_clock.increment;
    u32 moves_per_session = test_clock.moves_per_session;
    i32 move_time_ms = test_clock.move_time_ms;
    u8 depth_limit = test_clock.depth_limit;
    bool post = test_output.post_mode;
};
