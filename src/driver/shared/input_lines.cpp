#include "driver/shared/input_lines.h"

#include <poll.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>

int c_descriptor_source::read_some(char* buffer, int size, bool wait) {
    pollfd ready{fd, POLLIN, 0};
    for (;;) {
        const int polled = poll(&ready, 1, wait ? -1 : 0);
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) return 0;
        break;
    }
    for (;;) {
        const ssize_t count = read(fd, buffer, static_cast<size_t>(size));
        if (count < 0 && errno == EINTR) continue;
        return count > 0 ? static_cast<int>(count) : -1;
    }
}

int c_stream_source::read_some(char* buffer, int size, bool) {
    const std::streamsize count = in.rdbuf()->sgetn(buffer, size);
    return count > 0 ? static_cast<int>(count) : -1;
}

c_input_lines::c_input_lines(c_byte_source& byte_source, int longest_line)
    : source(byte_source),
      line_size(longest_line + 1),
      line_limit(max_line_length < longest_line ? max_line_length : longest_line),
      texts(static_cast<size_t>(queue_capacity)) {
    for (int place = 0; place < queue_capacity; ++place) slots[place] = static_cast<u8>(place);
}

void c_input_lines::remove(u64 number) {
    assert(number >= head && number < tail);
    const u8 freed = slots[place_of(number)];
    for (u64 later = number; later + 1 < tail; ++later) slots[place_of(later)] = slots[place_of(later + 1)];
    --tail;
    slots[place_of(tail)] = freed;
}

void c_input_lines::finish_line() {
    if (!partial.empty() && partial.back() == '\r') partial.pop_back();
    // Queued lines are kept at the longest length that may ever be allowed:
    // the limit of the moment is applied when a line is taken, so that a line
    // read ahead with the word that allows longer lines is not cut short.
    const std::size_t longest = static_cast<std::size_t>(line_size - 1);
    const bool too_long = overflow || partial.size() > longest;
    if (partial.size() > longest) partial.resize(longest);
    texts[slot_at(tail)].assign(partial);
    long_lines[slot_at(tail)] = too_long;
    overflow = false;
    ++tail;
    partial.clear();
}

void c_input_lines::split_chunk() {
    while (chunk_at < chunk_end && !queue_full()) {
        const char c = chunk[chunk_at++];
        if (c == '\n') {
            finish_line();
        } else if (partial.size() < static_cast<std::size_t>(line_size)) {
            // One character more than allowed is kept: it may be the carriage return of the line end.
            partial.push_back(c);
        } else {
            overflow = true;
        }
    }
    if (source_ended && chunk_at == chunk_end && !queue_full()) {
        // A last line without its line end is still a line.
        if (!partial.empty()) finish_line();
        at_end = true;
    }
}

bool c_input_lines::read_chunk(bool wait) {
    if (source_ended || chunk_at < chunk_end) return false;
    const int count = source.read_some(chunk, chunk_size, wait);
    chunk_at = 0;
    chunk_end = count > 0 ? count : 0;
    if (count < 0) source_ended = true;
    split_chunk();
    return count != 0;
}

void c_input_lines::read_ready() {
    split_chunk();
    while (!queue_full() && read_chunk(false)) {
    }
}

bool c_input_lines::wait_for_line(u64& number) {
    for (;;) {
        if (head < tail) {
            number = head++;
            return true;
        }
        if (at_end) return false;
        split_chunk();
        if (head == tail) read_chunk(true);
    }
}

// The copy is taken before split_chunk may fill the slot again.
// The length of the line as it is handed out; marks it too long when it is.
std::size_t c_input_lines::take_length(u64 number) {
    const std::size_t length = std::strlen(line_at(number));
    const std::size_t allowed = static_cast<std::size_t>(line_limit);
    last_too_long = long_lines[slot_at(number)] || length > allowed;
    return length < allowed ? length : allowed;
}

bool c_input_lines::next_line(char (&line)[command_line_size]) {
    u64 number = 0;
    if (!wait_for_line(number)) return false;
    std::size_t length = take_length(number);
    if (length > command_line_size - 1) length = command_line_size - 1;
    std::memcpy(line, line_at(number), length);
    line[length] = 0;
    split_chunk();
    return true;
}

bool c_input_lines::next_line(std::string& line) {
    u64 number = 0;
    if (!wait_for_line(number)) return false;
    line.assign(line_at(number), take_length(number));
    split_chunk();
    return true;
}
