// Standard output collected as text for the lifetime of an object.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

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
