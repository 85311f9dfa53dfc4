#include "driver/platform.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

void seed_random_generator() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void ignore_interrupt_signal() { std::signal(SIGINT, SIG_IGN); }

std::string today_as_pgn_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return "????.??.??";
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}
