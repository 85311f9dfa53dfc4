// Standard output collected as text, and standard input fed from a text, for
// the lifetime of an object.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "support/test_front_end.h"

// Collects what is written to std::cout while it lives.
class c_captured_output {
public:
    c_captured_output() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~c_captured_output() { std::cout.rdbuf(saved); }
    c_captured_output(const c_captured_output&) = delete;
    c_captured_output& operator=(const c_captured_output&) = delete;

    std::string str() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* saved;
};

// Feeds a text to std::cin and collects std::cout while it lives, with the
// test output in xboard or console mode; the mode is restored after.
class c_console_capture {
public:
    explicit c_console_capture(const std::string& input, bool xboard = false)
        : in(input), saved_in(std::cin.rdbuf(in.rdbuf())) {
        std::cin.clear();
        test_output.xboard_mode = xboard;
    }
    ~c_console_capture() {
        std::cin.rdbuf(saved_in);
        std::cin.clear();
    }
    c_console_capture(const c_console_capture&) = delete;
    c_console_capture& operator=(const c_console_capture&) = delete;

    std::string output() const { return out.str(); }

private:
    c_front_end_guard guard;
    std::istringstream in;
    std::streambuf* saved_in;
    c_captured_output out;
};
