// What the fuzz targets share: the tables built once, the input as text, and
// a check that stops the run with a message when an oracle fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/bitbord.h"

inline void build_tables_once() {
    static const bool built = (init_tables(), true);
    (void)built;
}

inline std::string input_text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// An oracle that fails is a crash libFuzzer keeps, with the input that caused it.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::abort();
}
