// The one reader of the front end's input. Lines are read ahead into a
// queue, so that a search can look at what has arrived without waiting and
// without taking a line away from the command reader.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "board/types.h"
#include "driver/shared/command_line.h"

// Where the bytes come from.
class c_byte_source {
public:
    c_byte_source() = default;
    c_byte_source(const c_byte_source&) = delete;
    c_byte_source& operator=(const c_byte_source&) = delete;
    virtual ~c_byte_source() = default;

    // At most size bytes; waits for some only when wait is set. The count
    // read, 0 when nothing is ready, -1 at the end of the input.
    virtual int read_some(char* buffer, int size, bool wait) = 0;
};

// A file descriptor: standard input (0) for the program.
class c_descriptor_source final : public c_byte_source {
public:
    explicit c_descriptor_source(int descriptor) : fd(descriptor) {}
    int read_some(char* buffer, int size, bool wait) override;

private:
    int fd;
};

// A stream whose whole content counts as arrived (tests, scripted input).
class c_stream_source final : public c_byte_source {
public:
    explicit c_stream_source(std::istream& stream) : in(stream) {}
    int read_some(char* buffer, int size, bool wait) override;

private:
    std::istream& in;
};

class c_input_lines {
public:
    // Lines read ahead and not yet taken; more wait in the source.
    static constexpr int queue_capacity = 64;

    // Lines of up to longest_line characters can be allowed; at first they
    // are cut after max_line_length.
    explicit c_input_lines(c_byte_source& byte_source, int longest_line = max_line_length);
    c_input_lines(const c_input_lines&) = delete;
    c_input_lines& operator=(const c_input_lines&) = delete;

    // Lines from now on may hold up to length characters (at most longest_line).
    void allow_lines_of(int length) { line_limit = length < line_size - 1 ? length : line_size - 1; }

    // The next line, waiting for it; false at the end of the input. A line
    // has at most the allowed length (a carriage return before its end not
    // counted, and dropped); a longer one is cut to that length and marked
    // too long, and no part of it is read as a further line. The copy is cut
    // to the buffer.
    bool next_line(char (&line)[command_line_size]);
    bool next_line(std::string& line);
    // Reads what has arrived, without waiting.
    void read_ready();
    // Reads what has arrived: true when a line waits to be read or the input
    // has ended, which the computer's next move is not to run ahead of.
    bool line_waiting() {
        read_ready();
        return head < tail || at_end;
    }

    // The queued lines by number, for a look while the computer searches:
    // lines first() .. end() - 1 are complete and not yet taken.
    u64 first() const { return head; }
    u64 end() const { return tail; }
    const char* line_at(u64 number) const { return texts[slot_at(number)].c_str(); }
    // A line the front end has dealt with while searching: it leaves the
    // queue at once, its place is free for the next line, and the lines after
    // it move up one number.
    void remove(u64 number);
    // The input has ended and every line of it is in the queue or taken.
    bool ended() const { return at_end; }
    // The line last handed out was longer than allowed.
    bool last_line_too_long() const { return last_too_long; }

private:
    static constexpr int chunk_size = 4096;

    c_byte_source& source;
    int line_size;   // the longest line that may ever be allowed and its terminating zero
    int line_limit;  // the longest line allowed now
    // queue_capacity slots; each grows to the longest line it has held, so
    // that a protocol may allow very long lines without reserving them.
    std::vector<std::string> texts;
    bool long_lines[queue_capacity] = {};
    // The slot of each place in the queue, a ring: places head .. tail - 1
    // hold the queued lines in order, the other places the free slots, so
    // that a line can leave from the middle without moving any text.
    u8 slots[queue_capacity];
    u64 head = 0, tail = 0;
    char chunk[chunk_size] = {};
    int chunk_at = 0, chunk_end = 0;
    std::string partial;
    bool overflow = false;  // the line being split has gone past the allowed length
    bool last_too_long = false;
    bool source_ended = false;
    bool at_end = false;  // the source has ended and every byte is in a line

    bool queue_full() const { return tail - head >= queue_capacity; }
    static size_t place_of(u64 number) { return static_cast<size_t>(number % queue_capacity); }
    size_t slot_at(u64 number) const { return slots[place_of(number)]; }
    // Waits for the next line and gives its number; false at the end of the input.
    bool wait_for_line(u64& number);
    // Reads once from the source; false when nothing came.
    bool read_chunk(bool wait);
    void split_chunk();
    void finish_line();
    std::size_t take_length(u64 number);
};
