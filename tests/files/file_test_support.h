// Shared by the file tests: a fresh working folder per test, and files
// written and read byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "support/output_capture.h"
#include "support/positions.h"
#include "support/scratch_folder.h"
#include "support/test_front_end.h"

// Every test runs in an empty folder of its own, so that file names in the
// expected texts stay short, and in console mode.
class c_file_test : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::current_path(folder.path());
        test_output.stream = &std::cout;
    }
    void TearDown() override { std::filesystem::current_path(home); }

    static void write_file(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string read_file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const c_front_end_guard guard;
    const std::filesystem::path home = std::filesystem::current_path();
    const c_scratch_folder folder;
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
