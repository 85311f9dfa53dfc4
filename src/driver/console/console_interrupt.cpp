#include "driver/console/console_interrupt.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t computer_turn = 0;
volatile std::sig_atomic_t interrupted = 0;

extern "C" void on_interrupt(int signal_number) {
    if (computer_turn) {
        interrupted = 1;
        return;
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

c_console_interrupt::c_console_interrupt() { std::signal(SIGINT, on_interrupt); }

c_console_interrupt::~c_console_interrupt() { std::signal(SIGINT, SIG_DFL); }

e_stop c_console_interrupt::poll() { return interrupted ? e_stop::abandon : e_stop::none; }

void c_console_interrupt::begin_turn() {
    interrupted = 0;
    computer_turn = 1;
}

bool c_console_interrupt::end_turn() {
    computer_turn = 0;
    const bool came = interrupted != 0;
    interrupted = 0;
    return came;
}
