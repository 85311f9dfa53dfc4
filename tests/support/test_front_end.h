// The output and clock a front end would own, shared by the tests that run
// players, the controller or the file functions without a front end.
#pragma once

#include <iostream>

#include "game/clock.h"
#include "game/output.h"

inline s_output test_output{&std::cout};
inline s_clock test_clock;
