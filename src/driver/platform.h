// The few services the console program takes from the operating system.
#pragma once

#include <string>

// Seeds std::rand with the calendar time, so the book varies between runs.
void seed_random_generator();
// A front end stops us with "quit"; an interrupt sent to its process group must not.
void ignore_interrupt_signal();
// Today's local date as PGN writes it: YYYY.MM.DD.
std::string today_as_pgn_date();
