// Feeds a text to the front end's line reader (input()) and collects what is
// written to std::cout, for the lifetime of the object, with the console's
// text on the test output or, as under a protocol, silenced; the test output
// and clock are restored after.
#pragma once

#include <sstream>
#include <string>

#include "driver/shared/input_lines.h"
#include "support/output_capture.h"
#include "support/test_front_end.h"

class c_console_capture {
public:
    explicit c_console_capture(const std::string& input, bool console_silenced = false) : in(input) {
        if (console_silenced) test_output.stream = nullptr;
    }
    c_console_capture(const c_console_capture&) = delete;
    c_console_capture& operator=(const c_console_capture&) = delete;

    std::string output() const { return out.str(); }
    c_input_lines& input() { return lines; }

private:
    c_front_end_guard guard;
    std::istringstream in;
    c_stream_source source{in};
    c_input_lines lines{source, max_protocol_line_length};
    c_captured_output out;
};
