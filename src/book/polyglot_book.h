// A Polyglot opening book: a file of 16-byte entries (key, move, weight,
// learn; every number highest byte first) sorted by key, so that the
// entries of one position stand together and are found by halving. The file
// is checked whole when it is opened and read again at each look-up, so a
// book that is replaced or taken away during a game is noticed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "board/types.h"

constexpr int polyglot_entry_bytes = 16;
// Moves kept of one position: more than any book offers.
constexpr int polyglot_max_entries = 64;

struct s_polyglot_entry {
    u64 key = 0;
    u16 move = 0;
    u16 weight = 0;
    u32 learn = 0;
};

// Why a book cannot serve.
enum class e_book_fault : u8 {
    none,
    missing,       // no such file
    unreadable,    // there, but it cannot be read
    not_polyglot,  // empty, its size not a multiple of 16, or its keys out of order
};

const char* book_fault_text(e_book_fault fault);

// The entries of one position, in the order of the file.
struct s_polyglot_entries {
    s_polyglot_entry entry[polyglot_max_entries];
    int count = 0;
};

class c_polyglot_book {
public:
    // Checks the whole file and keeps its name; a faulty one is not used.
    e_book_fault open(const std::string& file_name);
    void close() { is_open = false; }
    bool open_now() const { return is_open; }
    const std::string& file() const { return name; }

    // The entries filed under key (none: count 0). A file that has changed
    // since it was checked is checked again.
    e_book_fault find(u64 key, s_polyglot_entries& found);

private:
    std::string name;
    bool is_open = false;
    // The file as it was when last found sound.
    bool checked = false;
    std::uintmax_t checked_size = 0;
    std::filesystem::file_time_type checked_time;

    // The open file sound, checked whole unless unchanged since the last check.
    e_book_fault check(std::ifstream& in);
};

// An entry from its 16 bytes.
s_polyglot_entry read_polyglot_entry(const unsigned char* bytes);
