#include "book/polyglot_book.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

u64 read_big_endian(const unsigned char* bytes, int count) {
    u64 value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// The fault of a file that cannot be opened: gone, or there but closed to us.
e_book_fault unopened_fault(const std::string& name) {
    std::error_code error;
    return fs::exists(name, error) ? e_book_fault::unreadable : e_book_fault::missing;
}

// Every key not below the one before it; the file's size a whole number of entries.
e_book_fault check_entries(std::ifstream& in, std::uintmax_t size) {
    constexpr int entries_per_read = 4096;
    std::vector<unsigned char> buffer(entries_per_read * polyglot_entry_bytes);
    u64 previous = 0;
    for (std::uintmax_t left = size / polyglot_entry_bytes; left > 0;) {
        const std::uintmax_t count = left < entries_per_read ? left : entries_per_read;
        if (!in.read(reinterpret_cast<char*>(buffer.data()),
                     static_cast<std::streamsize>(count * polyglot_entry_bytes)))
            return e_book_fault::unreadable;
        for (std::uintmax_t i = 0; i < count; ++i) {
            const u64 key = read_big_endian(buffer.data() + i * polyglot_entry_bytes, 8);
            if (key < previous) return e_book_fault::not_polyglot;
            previous = key;
        }
        left -= count;
    }
    return e_book_fault::none;
}

bool read_entry_at(std::ifstream& in, std::uintmax_t index, s_polyglot_entry& entry) {
    unsigned char bytes[polyglot_entry_bytes];
    in.seekg(static_cast<std::streamoff>(index * polyglot_entry_bytes));
    if (!in.read(reinterpret_cast<char*>(bytes), polyglot_entry_bytes)) return false;
    entry = read_polyglot_entry(bytes);
    return true;
}

}  // namespace

const char* book_fault_text(e_book_fault fault) {
    switch (fault) {
        case e_book_fault::none:
            break;
        case e_book_fault::missing:
            return "no such file";
        case e_book_fault::unreadable:
            return "the file cannot be read";
        case e_book_fault::not_polyglot:
            return "not a Polyglot book";
    }
    return "";
}

s_polyglot_entry read_polyglot_entry(const unsigned char* bytes) {
    s_polyglot_entry entry;
    entry.key = read_big_endian(bytes, 8);
    entry.move = static_cast<u16>(read_big_endian(bytes + 8, 2));
    entry.weight = static_cast<u16>(read_big_endian(bytes + 10, 2));
    entry.learn = static_cast<u32>(read_big_endian(bytes + 12, 4));
    return entry;
}

e_book_fault c_polyglot_book::check(std::ifstream& in) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(name, error);
    const fs::file_time_type written = fs::last_write_time(name, error);
    if (error) return e_book_fault::unreadable;
    if (checked && size == checked_size && written == checked_time) return e_book_fault::none;
    if (size == 0 || size % polyglot_entry_bytes != 0) return e_book_fault::not_polyglot;
    const e_book_fault fault = check_entries(in, size);
    if (fault != e_book_fault::none) return fault;
    checked = true;
    checked_size = size;
    checked_time = written;
    return e_book_fault::none;
}

e_book_fault c_polyglot_book::open(const std::string& file_name) {
    name = file_name;
    checked = false;
    is_open = false;
    std::ifstream in(name, std::ios::binary);
    // A folder opens as a stream but gives nothing to read.
    std::error_code error;
    if (!in || fs::is_directory(name, error)) return unopened_fault(name);
    const e_book_fault fault = check(in);
    is_open = fault == e_book_fault::none;
    return fault;
}

e_book_fault c_polyglot_book::find(u64 key, s_polyglot_entries& found) {
    found.count = 0;
    if (!is_open) return e_book_fault::none;
    std::ifstream in(name, std::ios::binary);
    if (!in) return unopened_fault(name);
    const e_book_fault fault = check(in);
    if (fault != e_book_fault::none) {
        checked = false;
        return fault;
    }
    // The first entry whose key is not below the one looked for.
    std::uintmax_t lo = 0, hi = checked_size / polyglot_entry_bytes;
    const std::uintmax_t total = hi;
    s_polyglot_entry entry;
    while (lo < hi) {
        const std::uintmax_t middle = lo + (hi - lo) / 2;
        if (!read_entry_at(in, middle, entry)) return e_book_fault::unreadable;
        if (entry.key < key)
            lo = middle + 1;
        else
            hi = middle;
    }
    for (std::uintmax_t i = lo; i < total && found.count < polyglot_max_entries; ++i) {
        if (!read_entry_at(in, i, entry)) return e_book_fault::unreadable;
        if (entry.key != key) break;
        found.entry[found.count++] = entry;
    }
    return e_book_fault::none;
}
