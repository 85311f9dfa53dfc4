// The console's command reader: the input is the console's input, read
// command by command; typed moves are played and take-backs carried out, so
// that later lines meet other positions. (The xboard front end's lines have
// their own target, xboard_lines.)
#include "driver/console/command_reader.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include "control/interactie.h"
#include "driver/shared/input_lines.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte once chose the protocol; it is passed over, so that the seeds keep their meaning.
    std::istringstream in(input_text(data + 1, size - 1));
    std::ostringstream out;
    std::streambuf* const saved_out = std::cout.rdbuf(out.rdbuf());
    {
        c_stream_source source(in);
        c_input_lines input(source, 255);
        s_output output{&std::cout};
        c_interactie controller(output);
        char line[command_line_size];
        Move typed;
        for (;;) {
            const char command = read_command(input, controller, output, line, typed);
            require(std::strlen(line) < command_line_size, "the command line's length");
            if (command == 'z') require(controller.play_move(typed) || controller.record_full(), "a typed move plays");
            if (command == 't') controller.take_back();
            if (command == ':' && std::strcmp(line, ":x") == 0) break;
        }
    }
    std::cout.rdbuf(saved_out);
    return 0;
}
