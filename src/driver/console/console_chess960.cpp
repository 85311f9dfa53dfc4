// "chess960 [N]": a new game from Chess960 start position N (0-959, the
// standard numbering), or from one drawn at random.
#include <iostream>
#include <random>

#include "board/chess960.h"
#include "board/decimal.h"
#include "driver/console/console_loop.h"

bool c_console_loop::start_chess960(const char* typed) {
    long long number = 0;
    if (*typed == 0) {
        std::random_device seed;
        number = std::uniform_int_distribution<int>(0, chess960_count - 1)(seed);
    } else if (!read_decimal(typed, 3, number) || number >= chess960_count) {
        if (output.console())
            std::cout << "? chess960: a start position from 0 to 959, or none for one at random" << std::endl;
        return false;
    }
    if (output.console()) std::cout << "Chess960 start position " << number << std::endl;
    controller.load_position(chess960_start(static_cast<int>(number)), 0);
    start_of_game();
    return true;
}
