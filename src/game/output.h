// Where the layers below the front ends write the console's text (the
// book's choices, a file's messages). The front end owns one and hands it
// down; a protocol front end leaves it silent, for the GUI would take such
// lines for replies.
#pragma once

#include <ostream>

struct s_output {
    std::ostream* stream = nullptr;  // null: silent

    // Console text is wanted.
    bool console() const { return stream != nullptr; }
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
