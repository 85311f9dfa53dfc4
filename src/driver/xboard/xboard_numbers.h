// The numbers in xboard's words: blanks skipped first, a sign allowed, digits
// beyond what a value can hold passed over, so that no arithmetic on them
// overflows.
#pragma once

class c_xboard_numbers {
public:
    explicit c_xboard_numbers(const char* text) : at(text) {}

    // A whole number; false, with nothing read, when none is there.
    bool read(long long& value);
    // A number of seconds that may have a fraction ("0.1"), in milliseconds.
    bool read_seconds_as_ms(long long& ms);
    // Passes over the rest of a word.
    void skip_word();
    // Passes over the character when it is the one expected.
    bool take(char expected);

private:
    const char* at;
};
