#include "driver/xboard_adapter.h"

#include <cstring>
#include <iostream>

namespace {

constexpr long long number_limit = 1000000000000LL;

// Decimal numbers of the clock words: blanks skipped first, a sign allowed,
// values held below number_limit so that no arithmetic on them overflows.
class c_number_reader {
public:
    explicit c_number_reader(const char* text) : at(text) {}

    bool read(long long& value) {
        while (*at == ' ' || *at == '\t') ++at;
        const char* start = at;
        bool negative = *at == '-';
        if (*at == '-' || *at == '+') ++at;
        if (!is_digit(*at)) {
            at = start;
            return false;
        }
        value = 0;
        for (; is_digit(*at); ++at)
            if (value < number_limit) value = value * 10 + (*at - '0');
        if (negative) value = -value;
        return true;
    }
    bool take(char expected) {
        if (*at != expected) return false;
        ++at;
        return true;
    }

private:
    const char* at;
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
};

// "level MPS BASE INC": only whole-game controls (MPS 0); BASE in minutes or minutes:seconds.
bool set_time_control(s_clock& clock, const char* numbers) {
    c_number_reader reader(numbers);
    long long moves_per_session = 0, minutes = 0, seconds = 0, increment = 0;
    if (!reader.read(moves_per_session) || moves_per_session != 0) return false;
    if (!reader.read(minutes)) return false;
    if (reader.take(':')) {
        if (!reader.read(seconds)) return false;
    } else if (minutes == 0) {
        return false;
    }
    if (!reader.read(increment)) increment = 0;
    constexpr i32 least_base = 100;  // ten seconds
    const i32 base = bounded_clock((minutes * 60 + seconds) * 10);
    clock.base = base < least_base ? least_base : base;
    clock.increment = bounded_clock(increment * 10);
    clock.restart();
    return true;
}

// "time N": the computer's time left in hundredths of a second.
bool set_remaining_time(s_clock& clock, const char* numbers) {
    c_number_reader reader(numbers);
    long long hundredths = 0;
    if (!reader.read(hundredths)) return false;
    constexpr long long least_hundredths = 100;
    if (hundredths < least_hundredths) hundredths = least_hundredths;
    clock.remaining = bounded_clock(hundredths / 10);
    return true;
}

bool starts_with(const char* line, const char* word) { return std::strncmp(line, word, std::strlen(word)) == 0; }

enum class e_xboard_action { ignore, command, level, time, post, nopost };

struct s_xboard_word {
    const char* word;
    bool prefix;
    e_xboard_action action;
    const char* line;  // the command text the word stands for, when it replaces the line
    char command;
};

constexpr s_xboard_word xboard_words[] = {
    {"xboard", false, e_xboard_action::ignore, nullptr, 0},
    {"new", false, e_xboard_action::command, ":n", ':'},
    {"random", false, e_xboard_action::command, "!p", '!'},
    {"quit", false, e_xboard_action::command, ":x", ':'},
    {"level", true, e_xboard_action::level, nullptr, 0},
    {"time", true, e_xboard_action::time, nullptr, 0},
    {"otim", true, e_xboard_action::ignore, nullptr, 0},
    {"force", false, e_xboard_action::command, "!.", '!'},
    {"white", false, e_xboard_action::command, "!.", '!'},
    {"black", false, e_xboard_action::command, "!.", '!'},
    {"go", false, e_xboard_action::command, "!s", '!'},
    {"?", false, e_xboard_action::ignore, nullptr, 0},
    {"result", true, e_xboard_action::ignore, nullptr, 0},
    {"undo", false, e_xboard_action::command, nullptr, 't'},
    {"remove", false, e_xboard_action::command, nullptr, 'T'},
    {"hard", false, e_xboard_action::ignore, nullptr, 0},
    {"easy", false, e_xboard_action::ignore, nullptr, 0},
    {"post", false, e_xboard_action::post, nullptr, 0},
    {"nopost", false, e_xboard_action::nopost, nullptr, 0},
};

const s_xboard_word* find_xboard_word(const char* line) {
    for (const s_xboard_word& entry : xboard_words)
        if (entry.prefix ? starts_with(line, entry.word) : std::strcmp(line, entry.word) == 0) return &entry;
    return nullptr;
}

// The command an xboard word stands for; no_command when the word is dealt with here.
char xboard_command(c_interactie& controller, char (&line)[command_line_size], const s_xboard_word& entry) {
    switch (entry.action) {
        case e_xboard_action::command:
            if (entry.line) set_line(line, entry.line);
            return entry.command;
        case e_xboard_action::level:
            if (!set_time_control(controller.clock, line + std::strlen(entry.word))) report_xboard_error("time control invalid", line);
            break;
        case e_xboard_action::time:
            if (!set_remaining_time(controller.clock, line + std::strlen(entry.word))) report_xboard_error("time invalid", line);
            break;
        case e_xboard_action::post:
            controller.output.post_mode = true;
            break;
        case e_xboard_action::nopost:
            controller.output.post_mode = false;
            break;
        case e_xboard_action::ignore:
            break;
    }
    return no_command;
}

}  // namespace

void set_line(char (&line)[command_line_size], const char* text) {
    std::strncpy(line, text, command_line_size - 1);
    line[command_line_size - 1] = 0;
}

void report_xboard_error(const char* kind, const char* line) {
    std::cout << "Error (" << kind << "): " << line << std::endl;
}

char xboard_line_command(c_interactie& controller, char (&line)[command_line_size]) {
    const s_xboard_word* entry = find_xboard_word(line);
    return entry ? xboard_command(controller, line, *entry) : not_a_protocol_word;
}
