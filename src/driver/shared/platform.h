// The few services the console program takes from the operating system.
#pragma once

#include <filesystem>
#include <string>

// Seeds std::rand with the calendar time, so the book varies between runs.
void seed_random_generator();
// A front end stops us with "quit"; an interrupt sent to its process group must not.
void ignore_interrupt_signal();
// The folder of the program's own file, from the system or else from argv[0]
// when that names a path; empty when neither tells.
std::filesystem::path executable_folder(const char* argv0);
// Standard input is a terminal, where a person types.
bool standard_input_is_terminal();
bool standard_output_is_terminal();
bool standard_error_is_terminal();
// Today's local date as PGN writes it: YYYY.MM.DD.
std::string today_as_pgn_date();
