// The output and clock a front end would own, shared by the tests that run
// players, the controller or the file functions without a front end, and a
// guard that gives both back as they were.
#pragma once

#include <iostream>

#include "game/clock.h"
#include "game/output.h"

inline s_output test_output{&std::cout};
inline s_clock test_clock;

// Restores the test output's stream and the test clock when it goes, so that a
// test may change them freely.
class c_front_end_guard {
public:
    c_front_end_guard() = default;
    ~c_front_end_guard() {
        test_output = saved_output;
        test_clock = saved_clock;
    }
    c_front_end_guard(const c_front_end_guard&) = delete;
    c_front_end_guard& operator=(const c_front_end_guard&) = delete;

private:
    s_output saved_output = test_output;
    s_clock saved_clock = test_clock;
};
