#include "driver/input_lines.h"

#include <poll.h>
#include <unistd.h>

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

void c_input_lines::finish_line() {
    if (partial_length > 0 && partial[partial_length - 1] == '\r') --partial_length;
    s_queued_line& slot = queue[tail % queue_capacity];
    std::memcpy(slot.text, partial, static_cast<size_t>(partial_length));
    slot.text[partial_length] = 0;
    slot.dropped = false;
    ++tail;
    partial_length = 0;
}

void c_input_lines::split_chunk() {
    while (chunk_at < chunk_end && !queue_full()) {
        const char c = chunk[chunk_at++];
        if (skip_next) {
            skip_next = false;
        } else if (c == '\n') {
            finish_line();
        } else {
            partial[partial_length++] = c;
            if (partial_length == max_line_length) {
                finish_line();
                skip_next = true;
            }
        }
    }
    if (source_ended && chunk_at == chunk_end && !queue_full()) {
        // A last line without its line end is still a line.
        if (partial_length > 0) finish_line();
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

bool c_input_lines::next_line(char (&line)[command_line_size]) {
    for (;;) {
        while (head < tail && queue[head % queue_capacity].dropped) ++head;
        if (head < tail) {
            std::memcpy(line, queue[head % queue_capacity].text, command_line_size);
            ++head;
            split_chunk();
            return true;
        }
        if (at_end) return false;
        split_chunk();
        if (head == tail) read_chunk(true);
    }
}
