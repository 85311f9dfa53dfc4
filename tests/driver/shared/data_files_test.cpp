#include "driver/shared/data_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "book/boek.h"
#include "endgame/endgame.h"

namespace {

namespace fs = std::filesystem;

const char* const table_files[] = {"KaK.ed", "KbK.ed", "KcK.ed", "KdK.ed", "KRK.ed", "KQK.ed"};
const char* const announced_tables = "< KaK.ed\n< KbK.ed\n< KcK.ed\n< KdK.ed\n< KRK.ed\n< KQK.ed\n";

TEST(DataSearchPath, WorkingDirectoryThenProgramFolderThenInstalledFolders) {
    const data_folders folders = data_search_path("/home/user/games", "/opt/chess/games");
    const data_folders expected{"/home/user/games", "/opt/chess/games",
                                (fs::path("/opt/chess/games") / PAWNSTORM_DATA_DIR_FROM_PROGRAM).lexically_normal(),
                                PAWNSTORM_DATA_DIR};
    EXPECT_EQ(folders, expected);
}

TEST(DataSearchPath, EachFolderOnce) {
    // Started from its own folder, through a path with a detour.
    const data_folders folders = data_search_path("/opt/chess/games", "/opt/chess/x/../games/");
    ASSERT_GE(folders.size(), 2u);
    EXPECT_EQ(folders[0], "/opt/chess/games");
    EXPECT_NE(folders[1], "/opt/chess/games");
    for (size_t i = 0; i < folders.size(); ++i)
        for (size_t j = i + 1; j < folders.size(); ++j) EXPECT_NE(folders[i], folders[j]);
}

TEST(DataSearchPath, WithoutTheProgramFolderOnlyTheFixedOneFollows) {
    const data_folders folders = data_search_path("/home/user", "");
    const data_folders expected{"/home/user", PAWNSTORM_DATA_DIR};
    EXPECT_EQ(folders, expected);
}

// Three empty folders a, b, c below one removed afterwards; the book and
// tables are free again after each test.
class DataFiles : public testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("pawnstorm_data_" + std::to_string(::getpid()));
    data_folders folders{root / "a", root / "b", root / "c"};
    std::ostringstream messages;

    void SetUp() override {
        for (const fs::path& folder : folders) fs::create_directories(folder);
    }
    void TearDown() override {
        free_endgame_tables();
        clear_book();
        fs::remove_all(root);
    }
    void put_tables(const fs::path& folder, int how_many = 6) {
        for (int i = 0; i < how_many; ++i) fs::copy_file(fs::path(BUILD_DIR) / table_files[i], folder / table_files[i]);
    }
    static void put_book(const fs::path& folder, const char* text) {
        std::ofstream(folder / "mini_boek", std::ios::binary) << text;
    }
    std::string folder_list() const {
        return folders[0].string() + ", " + folders[1].string() + ", " + folders[2].string();
    }
};

TEST_F(DataFiles, EachFromTheFirstFolderHoldingIt) {
    put_tables(folders[0], 5);  // a set without KQK.ed is passed over
    put_tables(folders[2]);
    put_book(folders[1], "1.e4   e5\n");
    put_book(folders[2], "1.d4   d5\n1.c4\n");
    load_data_files(folders, messages);
    EXPECT_EQ(messages.str(), announced_tables);
    EXPECT_TRUE(endgame_tables_ok);
    EXPECT_EQ(book_line_count, 1);
}

TEST_F(DataFiles, SaysInOneLineEachWhatItPlaysWithoutAndWhereItLooked) {
    load_data_files(folders, messages);
    EXPECT_EQ(messages.str(), "playing without endgame tables: no complete set of .ed files in " + folder_list() +
                                  "\nplaying without book: no mini_boek in " + folder_list() + "\n");
    EXPECT_FALSE(endgame_tables_ok);
    EXPECT_EQ(book_line_count, 0);
}

TEST_F(DataFiles, AFaultyBookIsNamedWithItsLineAndNotReplacedByALaterOne) {
    put_tables(folders[0]);
    put_book(folders[0], "1.e4   e5\n1.e4   e4\n");
    put_book(folders[1], "1.d4   d5\n");
    load_data_files(folders, messages);
    EXPECT_EQ(messages.str(), std::string(announced_tables) + "playing without book: fault in line 2 of " +
                                  (folders[0] / "mini_boek").string() + "\n");
    EXPECT_EQ(book_line_count, 0);
}

TEST_F(DataFiles, AShortTableIsReportedAfterTheOpenedOnes) {
    put_tables(folders[1]);
    put_book(folders[1], "1.e4\n");
    fs::resize_file(folders[1] / "KRK.ed", 100);
    load_data_files(folders, messages);
    EXPECT_EQ(messages.str(), std::string(announced_tables) +
                                  "playing without endgame tables: cannot read all of them in " + folders[1].string() +
                                  "\n");
    EXPECT_FALSE(endgame_tables_ok);
    EXPECT_EQ(book_line_count, 1);
}

}  // namespace
