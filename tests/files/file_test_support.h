// Shared by the file tests: a fresh working folder per test, files written
// and read byte for byte, and standard output captured as text.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/test_front_end.h"
#include "game/game_record.h"

// Every test runs in an empty folder of its own, so that file names in the
// expected texts stay short.
class c_file_test : public testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::current_path();
        char pattern[] = "/tmp/pawnstorm_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
        test_output.xboard_mode = false;
    }
    void TearDown() override {
        test_output.xboard_mode = false;
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }

    static void write_file(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string read_file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path home;
    std::filesystem::path folder;
};

// Standard output is collected while the object lives.
class c_captured_output {
public:
    c_captured_output() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~c_captured_output() { std::cout.rdbuf(saved); }
    c_captured_output(const c_captured_output&) = delete;
    c_captured_output& operator=(const c_captured_output&) = delete;
    std::string str() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* saved;
};

// The moves of a record as one comparable list of 32-bit words.
inline std::vector<u32> move_words(const c_notatie& record) {
    std::vector<u32> words;
    for (int i = 0; i < record.count; ++i) words.push_back(record.moves[i].value());
    return words;
}

// A record that differs from anything a reader could deliver, to show
// whether a call left its target alone.
inline void mark_untouched(c_notatie& record) {
    record.clear();
    Move m;
    m.from = 1;
    m.to = 2;
    record.put_move(0, m);
}
