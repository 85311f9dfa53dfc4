#include "driver/shared/platform.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

void seed_random_generator() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void ignore_interrupt_signal() { std::signal(SIGINT, SIG_IGN); }

std::filesystem::path executable_folder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        // A bare name was found on the PATH, which tells nothing about the folder.
        if (argv0 == nullptr || std::strchr(argv0, '/') == nullptr) return {};
        program = fs::weakly_canonical(fs::absolute(argv0, error), error);
        if (error) return {};
    }
    return program.parent_path();
}

bool standard_input_is_terminal() { return isatty(STDIN_FILENO) == 1; }

bool standard_output_is_terminal() { return isatty(STDOUT_FILENO) == 1; }
bool standard_error_is_terminal() { return isatty(STDERR_FILENO) == 1; }

std::string today_as_pgn_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return "????.??.??";
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}
