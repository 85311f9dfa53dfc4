#include "driver/command_reader.h"

#include <cstring>
#include <iostream>

#include "driver/globals.h"

namespace {

constexpr char end_of_input_command[] = ":x";
constexpr unsigned char reserved_byte = 255;  // the parser would take it for the start of the text
constexpr long long number_limit = 1000000000000LL;

// Reads at most 79 characters of a line; when the line is longer, the 80th
// character is dropped in place of the line end and the rest is the next line.
// False at the end of input with nothing read.
bool read_line(char (&line)[command_line_size]) {
    int length = 0;
    int c = 0;
    while (length < max_line_length && (c = std::cin.get()) != EOF && c != '\n') line[length++] = static_cast<char>(c);
    if (length == 0 && c == EOF) return false;
    if (length == max_line_length) std::cin.get();
    // Lines typed on other systems may end in a carriage return.
    if (length > 0 && line[length - 1] == '\r') --length;
    line[length] = 0;
    return true;
}

void set_line(char (&line)[command_line_size], const char* text) {
    std::strncpy(line, text, command_line_size - 1);
    line[command_line_size - 1] = 0;
}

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
bool set_time_control(const char* numbers) {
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
    clock_base = base < least_base ? least_base : base;
    clock_increment = bounded_clock(increment * 10);
    clock_remaining = clock_base;
    return true;
}

// "time N": the computer's time left in hundredths of a second.
bool set_remaining_time(const char* numbers) {
    c_number_reader reader(numbers);
    long long hundredths = 0;
    if (!reader.read(hundredths)) return false;
    constexpr long long least_hundredths = 100;
    if (hundredths < least_hundredths) hundredths = least_hundredths;
    clock_remaining = bounded_clock(hundredths / 10);
    return true;
}

void report_error(const char* kind, const char* line) {
    std::cout << "Error (" << kind << "): " << line << std::endl;
}

bool has_reserved_byte(const char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) == reserved_byte) return true;
    return false;
}

bool recognise_typed_move(const c_interactie& controller, const char* line, Move& typed) {
    if (has_reserved_byte(line)) return false;
    ParseBuffer buffer;
    set_parse_text(buffer, line);
    return controller.recognise_move(buffer, typed);
}

void reject_move(const char* line) {
    if (xboard_mode)
        report_error("unknown command", line);
    else
        std::cout << '?' << std::flush;
}

constexpr char no_command = 0;

char console_command(const char (&line)[command_line_size]) {
    const std::size_t length = std::strlen(line);
    if (length == 0) return 'v';
    if (length == 1 && line[0] != 'z') return line[0];
    if (line[0] == ':' || line[0] == '!') return line[0];
    return no_command;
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
char xboard_command(char (&line)[command_line_size], const s_xboard_word& entry) {
    switch (entry.action) {
        case e_xboard_action::command:
            if (entry.line) set_line(line, entry.line);
            return entry.command;
        case e_xboard_action::level:
            if (!set_time_control(line + std::strlen(entry.word))) report_error("time control invalid", line);
            break;
        case e_xboard_action::time:
            if (!set_remaining_time(line + std::strlen(entry.word))) report_error("time invalid", line);
            break;
        case e_xboard_action::post:
            post_mode = true;
            break;
        case e_xboard_action::nopost:
            post_mode = false;
            break;
        case e_xboard_action::ignore:
            break;
    }
    return no_command;
}

}  // namespace

char read_command(c_interactie& controller, char (&line)[command_line_size], Move& typed) {
    for (;;) {
        if (!xboard_mode) std::cout << "\n> " << std::flush;
        // A session piped from a file ends with its input, as after ":x".
        if (!read_line(line)) {
            set_line(line, end_of_input_command);
            return end_of_input_command[0];
        }
        if (xboard_mode) {
            if (const s_xboard_word* entry = find_xboard_word(line)) {
                const char command = xboard_command(line, *entry);
                if (command != no_command) return command;
                continue;
            }
        } else if (const char command = console_command(line); command != no_command) {
            return command;
        }
        if (recognise_typed_move(controller, line, typed)) return 'z';
        reject_move(line);
    }
}
