// Feeds a text to std::cin and collects what is written to std::cout, for the
// lifetime of the object; restores both streams and the xboard mode after.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "driver/globals.h"

class c_console_capture {
public:
    explicit c_console_capture(const std::string& input, bool xboard = false)
        : in(input), saved_in(std::cin.rdbuf(in.rdbuf())), saved_out(std::cout.rdbuf(out.rdbuf())),
          saved_xboard(xboard_mode) {
        std::cin.clear();
        xboard_mode = xboard;
    }
    ~c_console_capture() {
        std::cin.rdbuf(saved_in);
        std::cout.rdbuf(saved_out);
        std::cin.clear();
        xboard_mode = saved_xboard;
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
        clock_base = base;
        clock_remaining = remaining;
        clock_increment = increment;
        post_mode = post;
    }
    c_clock_guard(const c_clock_guard&) = delete;
    c_clock_guard& operator=(const c_clock_guard&) = delete;

private:
    i32 base = clock_base, remaining = clock_remaining, increment = clock_increment;
    bool post = post_mode;
};
