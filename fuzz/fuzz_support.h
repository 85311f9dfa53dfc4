// What the fuzz targets share: the input as text, and
// a check that stops the run with a message when an oracle fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <streambuf>
#include <string>

inline std::string input_text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Output the targets do not look at: taken and thrown away.
class c_discard_buffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// An oracle that fails is a crash libFuzzer keeps, with the input that caused it.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::abort();
}
