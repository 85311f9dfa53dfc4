#include "files/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "file_test_support.h"

namespace {

class FileReplace : public c_file_test {
protected:
    bool save(const std::string& name, const std::string& text) {
        c_captured_output capture;
        const bool saved =
            replace_file(name.c_str(), test_output.console_or_silent(), [&](std::ostream& os) { os << text; });
        output = capture.str();
        return saved;
    }
    static mode_t mode_of(const std::string& name) {
        struct stat status;
        return ::stat(name.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    // Everything in the folder, to show that no temporary file is left.
    static std::string folder_listing() {
        std::string names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names += entry.path().filename().string() + " ";
        return names;
    }

    std::string output;
};

TEST_F(FileReplace, ANewFileGetsTheUsualModeAnOldOneKeepsItsOwn) {
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(save("game", "one\n"));
    EXPECT_EQ(read_file("game"), "one\n");
    EXPECT_EQ(mode_of("game"), 0644u);
    ::chmod("game", 0640);
    EXPECT_TRUE(save("game", "two\n"));
    EXPECT_EQ(read_file("game"), "two\n");
    EXPECT_EQ(mode_of("game"), 0640u);
    EXPECT_EQ(folder_listing(), "game ");
    EXPECT_EQ(output, "");
    ::umask(mask);
}

// Saving through a symbolic link changes the file it points to and keeps the link.
TEST_F(FileReplace, ALinkIsFollowed) {
    std::filesystem::create_directory("games");
    write_file("games/real", "old\n");
    std::filesystem::create_symlink("games/real", "link");
    EXPECT_TRUE(save("link", "new\n"));
    EXPECT_TRUE(std::filesystem::is_symlink("link"));
    EXPECT_EQ(read_file("games/real"), "new\n");
}

TEST_F(FileReplace, FailuresSaySoAndLeaveNothingBehind) {
    struct failure_case {
        const char* name;
        const char* message;
    } cases[] = {
        {"no/such/folder", " ? open: no/such/folder: No such file or directory\n"},
        {"folder", " ? open: folder: Is a directory\n"},
        {"/dev/full", " ? write: /dev/full: No space left on device\n"},  // written in place, never replaced
        {"fifo", " ? open: fifo: No such device or address\n"},           // a FIFO nobody reads
    };
    std::filesystem::create_directory("folder");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(save(c.name, "text\n"));
        EXPECT_EQ(output, c.message);
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_TRUE(std::filesystem::is_fifo("fifo"));
    EXPECT_EQ(folder_listing().size(), std::string("folder fifo ").size());
}

}  // namespace
