// A fresh empty folder of its own for a test, removed with its contents
// afterwards; tests run in parallel processes, so the name is unique.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

class c_scratch_folder {
public:
    c_scratch_folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pawnstorm_test_XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
        folder = pattern;
    }
    ~c_scratch_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    c_scratch_folder(const c_scratch_folder&) = delete;
    c_scratch_folder& operator=(const c_scratch_folder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path file(const std::string& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};
