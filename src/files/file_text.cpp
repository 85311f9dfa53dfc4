#include "files/file_text.h"

#include <ostream>

const char* chosen_file_name(const char* typed, const char* default_name) {
    while (is_file_whitespace(static_cast<unsigned char>(*typed))) ++typed;
    return *typed ? typed : default_name;
}

void report_open_failure(std::ostream& messages, const char* name) { messages << " ? open: " << name << std::endl; }
void report_write_failure(std::ostream& messages, const char* name) { messages << " ? write: " << name << std::endl; }

bool c_text_input::open(const char* name) {
    close();
    file = std::fopen(name, "rb");
    if (!file) return false;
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
