// One line of the command language as the front ends read it.
#pragma once

constexpr int command_line_size = 80;  // 79 characters and the terminating zero
constexpr int max_line_length = command_line_size - 1;

// Copies text into the line, cut to fit.
void set_line(char (&line)[command_line_size], const char* text);
