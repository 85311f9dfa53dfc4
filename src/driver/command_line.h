// One line of the command language as the front ends read it.
#pragma once

// The console and the first xboard protocol read lines of at most 79
// characters; after "protover 2" a line may hold a long "setboard" FEN.
constexpr int max_line_length = 79;
constexpr int max_protocol_line_length = 255;
constexpr int command_line_size = max_protocol_line_length + 1;  // and the terminating zero

// Copies text into the line, cut to fit.
void set_line(char (&line)[command_line_size], const char* text);
