// Where the layers below the front ends write. The front end owns one and
// hands it down; nothing below it writes to std::cout or asks which front
// end is running beyond what this says.
#pragma once

#include <ostream>

struct s_output {
    std::ostream* stream = nullptr;  // null: silent
    bool xboard_mode = false;        // a protocol front end: protocol replies only
    bool post_mode = false;          // the protocol's "post": thinking lines to the front end

    // Console text (boards, messages, the search's lines) is wanted.
    bool console() const { return stream && !xboard_mode; }
    // Protocol replies are wanted.
    bool protocol() const { return stream && xboard_mode; }
    // Thinking lines for the protocol front end are wanted.
    bool thinking() const { return protocol() && post_mode; }
    std::ostream& out() const { return *stream; }
    // The console's stream, or one that swallows everything.
    std::ostream& console_or_silent() const { return console() ? *stream : silent_stream(); }

    static std::ostream& silent_stream() {
        static std::ostream silent(nullptr);
        return silent;
    }
};

// Nothing is written: benchmarks and tests that only want the answers.
inline const s_output silent_output{};
