#include "files/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ostream>

const char* chosen_file_name(const char* typed, const char* default_name) {
    while (is_file_whitespace(static_cast<unsigned char>(*typed))) ++typed;
    return *typed ? typed : default_name;
}

namespace {

void report_failure(std::ostream& messages, const char* what, const char* name, int error) {
    messages << " ? " << what << ": " << name;
    if (error != 0) messages << ": " << std::strerror(error);
    messages << std::endl;
}

}  // namespace

void report_open_failure(std::ostream& messages, const char* name, int error) {
    report_failure(messages, "open", name, error);
}
void report_write_failure(std::ostream& messages, const char* name, int error) {
    report_failure(messages, "write", name, error);
}

// Only a regular file is read: a FIFO without a writer would block the open
// for ever, and a device may never end. The open does not wait, and the file
// is checked before a byte is read.
bool c_text_input::open(const char* name) {
    close();
    const int descriptor = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat kind;
    if (::fstat(descriptor, &kind) != 0 || !S_ISREG(kind.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return false;
    }
    file = ::fdopen(descriptor, "rb");
    if (!file) {
        ::close(descriptor);
        return false;
    }
    int first = std::getc(file);
    if (first == end_of_file && std::ferror(file)) {
        close();
        return false;
    }
    if (first != end_of_file) std::ungetc(first, file);
    return true;
}

void c_text_input::close() {
    if (file) std::fclose(file);
    file = nullptr;
}
