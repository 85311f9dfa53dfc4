// Feeds a text to std::cin and collects what is written to std::cout, for the
// lifetime of the object; restores both streams and the test output's mode after.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "support/test_front_end.h"

class c_console_capture {
public:
    explicit c_console_capture(const std::string& input, bool xboard = false)
        : in(input), saved_in(std::cin.rdbuf(in.rdbuf())), saved_out(std::cout.rdbuf(out.rdbuf())),
          saved_xboard(test_output.xboard_mode) {
        std::cin.clear();
        test_output.xboard_mode = xboard;
    }
    ~c_console_capture() {
        std::cin.rdbuf(saved_in);
        std::cout.rdbuf(saved_out);
        std::cin.clear();
        test_output.xboard_mode = saved_xboard;
    }
    c_console_capture(const c_console_capture&) = delete;
    c_console_capture& operator=(const c_console_capture&) = delete;

    std::string output() const { return out.str(); }

private:
    std::istringstream in;
    std::ostringstream out;
    std::streambuf* saved_in;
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
        test_output.post_mode = post;
    }
    c_clock_guard(const c_clock_guard&) = delete;
    c_clock_guard& operator=(const c_clock_guard&) = delete;

private:
    i32 base = test_clock.base, remaining = test_clock.remaining, increment = test_clock.increment;
    bool post = test_output.post_mode;
};
