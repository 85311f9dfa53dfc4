// What the game and position files share: their whitespace, their file names,
// a character reader that tells a read error from the end of the file, and the
// two failure messages.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ostream>

constexpr int end_of_file = EOF;
constexpr int longest_token = 39;  // characters of one token; a 40th is an error

// Space, tab, newline, carriage return, vertical tab and form feed.
constexpr bool is_file_whitespace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr const char* default_game_file = "par";
constexpr const char* default_pgn_file = "par.pgn";
constexpr const char* default_position_file = "pos";

// The name with its leading whitespace skipped, or the default when nothing is
// left. Reading and writing use the same rule, so that a file saved under a
// typed name loads again under that same typed name.
const char* chosen_file_name(const char* typed, const char* default_name);

// " ? open: NAME" on its own line; with the system's error number (errno),
// its reason after the name: " ? open: NAME: Permission denied".
void report_open_failure(std::ostream& messages, const char* name, int error = 0);
// " ? write: NAME" on its own line: the file opened but its text did not all
// reach it (a full disk, say), so the save must not pass for a success. The
// reason follows as above.
void report_write_failure(std::ostream& messages, const char* name, int error = 0);

// A file read byte by byte. Only a regular file opens: a folder, a FIFO or a
// device fails to open (at once, without waiting for a writer), and so does a
// file that cannot be read, rather than passing for an empty file. Text already in
// memory reads the same way (the fuzz targets feed the readers so).
class c_text_input {
public:
    c_text_input() = default;
    c_text_input(const char* text, std::size_t size) : memory(text), memory_left(size) {}
    c_text_input(const c_text_input&) = delete;
    c_text_input& operator=(const c_text_input&) = delete;
    ~c_text_input() { close(); }

    bool open(const char* name);
    // The next byte 0..255, or end_of_file.
    int get() {
        // One thread reads the file: the unlocked read saves a lock per byte.
        if (file) return getc_unlocked(file);
        if (memory_left == 0) return end_of_file;
        --memory_left;
        return static_cast<unsigned char>(*memory++);
    }
    // True when reading stopped on an error rather than at the end of the file.
    bool read_failed() const { return file && std::ferror(file); }
    void close();

private:
    std::FILE* file = nullptr;
    const char* memory = nullptr;
    std::size_t memory_left = 0;
};
