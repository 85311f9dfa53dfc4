#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/file_text.h"

namespace {

constexpr mode_t new_file_mode = 0666;  // less the umask, as any new file
constexpr const char* temporary_suffix = ".XXXXXX";

// All of the text to the descriptor, retried after a signal or a short write.
bool write_all(int descriptor, const std::string& text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The file a name stands for: a symbolic link is followed, so that saving
// through it changes the file it points to rather than replacing the link.
std::string resolved_target(const char* name) {
    struct stat link;
    if (::lstat(name, &link) != 0 || !S_ISLNK(link.st_mode)) return name;
    char resolved[PATH_MAX];
    return ::realpath(name, resolved) ? std::string(resolved) : std::string(name);
}

// The mode the new file gets: the old file's, or that of any new file.
mode_t mode_for(const struct stat* old_file) {
    if (old_file) return old_file->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return new_file_mode & ~mask;
}

// A device or a FIFO: written in place, without truncating what cannot be.
bool write_in_place(const char* name, const std::string& target, const std::string& text, std::ostream& messages) {
    // Non-blocking: a FIFO without a reader fails here rather than hanging.
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        report_open_failure(messages, name, errno);
        return false;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    const bool written = write_all(descriptor, text);
    const int write_error = errno;
    if (!written) {
        ::close(descriptor);
        report_write_failure(messages, name, write_error);
        return false;
    }
    if (::close(descriptor) != 0) {
        report_write_failure(messages, name, errno);
        return false;
    }
    return true;
}

// The text in a new file beside the target, stored to the disk, then renamed over it.
bool write_and_rename(const char* name, const std::string& target, const struct stat* old_file, const std::string& text,
                      std::ostream& messages) {
    std::string temporary = target + temporary_suffix;
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        report_open_failure(messages, name, errno);
        return false;
    }
    // The first failure is the one reported: what follows it only cleans up.
    int error = 0;
    const auto step = [&error](bool done) {
        if (!done && error == 0) error = errno != 0 ? errno : EIO;
    };
    errno = 0;
    step(write_all(descriptor, text));
    step(::fchmod(descriptor, mode_for(old_file)) == 0);
    step(::fsync(descriptor) == 0);
    step(::close(descriptor) == 0);
    if (error == 0) step(::rename(temporary.c_str(), target.c_str()) == 0);
    if (error == 0) return true;
    ::unlink(temporary.c_str());
    report_write_failure(messages, name, error);
    return false;
}

}  // namespace

bool replace_file(const char* name, std::ostream& messages, const std::function<void(std::ostream&)>& write) {
    std::ostringstream text;
    write(text);
    const std::string target = resolved_target(name);
    struct stat old_file;
    const bool exists = ::stat(target.c_str(), &old_file) == 0;
    if (exists && S_ISDIR(old_file.st_mode)) {
        report_open_failure(messages, name, EISDIR);
        return false;
    }
    if (exists && !S_ISREG(old_file.st_mode)) return write_in_place(name, target, text.str(), messages);
    return write_and_rename(name, target, exists ? &old_file : nullptr, text.str(), messages);
}
