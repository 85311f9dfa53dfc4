#include "search/process_clock.h"

#include <chrono>

i32 process_clock_ms() {
    using clock = std::chrono::steady_clock;
    static const clock::time_point origin = clock::now();
    return static_cast<i32>(std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - origin).count());
}
