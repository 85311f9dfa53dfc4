#include "driver/globals.h"

bool xboard_mode = false;
bool post_mode = false;
i32 clock_base = default_clock;
i32 clock_remaining = default_clock;
i32 clock_increment = 0;
