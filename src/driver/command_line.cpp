#include "driver/command_line.h"

#include <cstring>

void set_line(char (&line)[command_line_size], const char* text) {
    std::strncpy(line, text, command_line_size - 1);
    line[command_line_size - 1] = 0;
}
