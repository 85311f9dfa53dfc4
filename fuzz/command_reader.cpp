// The command reader, at the console (first byte even) or as the xboard
// adapter (odd): the rest of the input is the front end's input, read command by
// command; typed moves are played and take-backs carried out, so that later
// lines meet other positions.
#include "driver/command_reader.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include "control/interactie.h"
#include "driver/input_lines.h"
#include "driver/xboard_adapter.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::istringstream in(input_text(data + 1, size - 1));
    std::ostringstream out;
    std::streambuf* const saved_out = std::cout.rdbuf(out.rdbuf());
    {
        c_stream_source source(in);
        c_input_lines input(source, 255);
        s_output output{&std::cout, (data[0] & 1) != 0};
        s_clock clock;
        s_xboard_session session(output, clock);
        session.input = &input;
        c_interactie controller(output, clock);
        char line[command_line_size];
        Move typed;
        for (;;) {
            const char command = read_command(input, controller, session, line, typed);
            require(std::strlen(line) < command_line_size, "the command line's length");
            if (command == 'z') require(controller.play_move(typed) || controller.record_full(), "a typed move plays");
            if (command == 't') controller.take_back();
            if (command == ':' && std::strcmp(line, ":x") == 0) break;
        }
    }
    std::cout.rdbuf(saved_out);
    return 0;
}
