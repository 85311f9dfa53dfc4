// Book files written on the fly, games played from move texts, and a clean
// book for every test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "board/keuze_lijst.h"
#include "book/boek.h"
#include "book/boek_lezer.h"
#include "game/game_record.h"
#include "notation/parse.h"

namespace book_test {

inline Square sq(const char* name) { return static_cast<Square>(make_square(name[0] - 'a', name[1] - '1')); }

// One book line in the fixed columns: move numbers, then each field padded to 5.
inline std::string book_line(std::initializer_list<const char*> fields) {
    std::string text;
    int ply = 0;
    for (const char* field : fields) {
        if (ply % 2 == 0) text += std::to_string(ply / 2 + 1) + ".";
        std::string f = field;
        if (ply + 1 < static_cast<int>(fields.size())) f.resize(5, ' ');
        text += f;
        ++ply;
    }
    return text + "\n";
}

inline std::string write_temp_file(const std::string& name, const std::string& text) {
    // Tests run in parallel processes: the process id keeps their files apart.
    std::string path = testing::TempDir() + name + "_" + std::to_string(::getpid());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

inline bool load_book_text(const std::string& text) {
    return load_book(write_temp_file("book_under_test", text).c_str());
}

// The legal move a text names in the position after the record's moves.
inline Move legal_move(const c_notatie& record, const char* text) {
    c_stelling position(record);
    for (int i = 0; i < record.count; ++i) position.make_move(record.moves[i]);
    c_keuze_lijst list(&position);
    list.fill();
    ParseBuffer buffer;
    set_parse_text(buffer, text);
    ParsedMove parsed;
    int index = -1;
    if (parse_move(buffer, parsed) != 0 || !match_move(list.moves, list.count, parsed, index)) {
        ADD_FAILURE() << "no single legal move " << text;
        return Move{};
    }
    return list.moves[index];
}

inline c_notatie game_of(std::initializer_list<const char*> moves) {
    c_notatie record;
    for (const char* text : moves) record.put_move(record.count, legal_move(record, text));
    return record;
}

// Standard output captured for the life of the object.
class c_cout_capture {
public:
    c_cout_capture() : saved(std::cout.rdbuf(captured.rdbuf())) {}
    ~c_cout_capture() { std::cout.rdbuf(saved); }
    std::string text() const { return captured.str(); }

private:
    std::ostringstream captured;
    std::streambuf* saved;
};

// Every test starts and ends with an empty book.
class BookTest : public testing::Test {
protected:
    void SetUp() override { empty_book(); }
    void TearDown() override { empty_book(); }
    static void empty_book() {
        clear_book();
        book_line_count = 0;
    }
};

}  // namespace book_test
