// A person's lines at a terminal: editing within the line, the history of
// this run on the up and down keys, and Tab completion from what the console
// offers (two Tabs list the choices). A line typed while the program is busy
// is read as the terminal gave it, so that it can be seen between two moves.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/shared/input_lines.h"

// The texts that may follow what has been typed.
using completion_source = std::function<std::vector<std::string>(std::string_view typed)>;

class c_line_editor final : public c_byte_source {
public:
    // False when the program was built without line editing; the editor then
    // reads the terminal as it is.
    static bool available();

    // The prompt is the one the console has just written before each line.
    explicit c_line_editor(const char* prompt_text);
    ~c_line_editor() override;

    void complete_with(completion_source source) { complete = std::move(source); }
    int read_some(char* buffer, int size, bool wait) override;

    // For the completion hook: the texts for the first word of the line.
    std::vector<std::string> completions(std::string_view typed) const;

private:
    const char* prompt;
    c_descriptor_source terminal{0};
    completion_source complete;
    std::string pending;  // the edited line and its line end, not yet handed on
    size_t pending_at = 0;

    // Reads one edited line into pending; false at the end of the input.
    bool edit_line();
};
