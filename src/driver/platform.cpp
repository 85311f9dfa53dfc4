#include "driver/platform.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

void seed_random_generator() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void ignore_interrupt_signal() { std::signal(SIGINT, SIG_IGN); }
