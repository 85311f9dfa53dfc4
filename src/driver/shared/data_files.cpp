#include "driver/shared/data_files.h"

#include <string>
#include <system_error>

#include "book/boek_lezer.h"
#include "driver/shared/platform.h"
#include "endgame/endgame.h"

namespace fs = std::filesystem;

namespace {

constexpr char book_file_name[] = "mini_boek";
// Fixed at build time: the installed data folder, and the same seen from the
// folder the program is installed in, for an installation that was moved or
// made with another prefix.
constexpr char installed_data_folder[] = PAWNSTORM_DATA_DIR;
constexpr char data_folder_from_program[] = PAWNSTORM_DATA_DIR_FROM_PROGRAM;

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool holds_every_table(const fs::path& folder) {
    for (int c = 0; c < endgame_class_count; ++c)
        if (endgame_table_size[c] != 0 && !is_file(folder / endgame_file_name(c))) return false;
    return true;
}

// The first folder for which holds() is true; null when none.
template <class t_test>
const fs::path* first_folder(const data_folders& folders, t_test holds) {
    for (const fs::path& folder : folders)
        if (holds(folder)) return &folder;
    return nullptr;
}

std::ostream& list_folders(std::ostream& out, const data_folders& folders) {
    const char* separator = "";
    for (const fs::path& folder : folders) {
        out << separator << folder.string();
        separator = ", ";
    }
    return out;
}

void load_opening_book(const data_folders& folders, std::ostream& messages) {
    const fs::path* folder = first_folder(folders, [](const fs::path& f) { return is_file(f / book_file_name); });
    if (folder == nullptr) {
        list_folders(messages << "playing without book: no " << book_file_name << " in ", folders) << std::endl;
        return;
    }
    const std::string path = (*folder / book_file_name).string();
    int faulty_line = 0;
    if (load_book(path.c_str(), &faulty_line)) return;
    messages << "playing without book: ";
    if (faulty_line > 0)
        messages << "fault in line " << faulty_line << " of " << path << std::endl;
    else
        messages << "cannot read " << path << std::endl;
}

// Folders compared as the files they name, so that one reached twice is
// searched and listed once.
void add_once(data_folders& folders, const fs::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(folder, error);
    if (error) canonical = folder.lexically_normal();
    for (const fs::path& known : folders)
        if (known == canonical) return;
    folders.push_back(canonical);
}

}  // namespace

data_folders data_search_path(const fs::path& working_directory, const fs::path& program_folder) {
    data_folders folders;
    add_once(folders, working_directory);
    add_once(folders, program_folder);
    if (!program_folder.empty()) add_once(folders, program_folder / data_folder_from_program);
    add_once(folders, installed_data_folder);
    return folders;
}

data_folders data_search_path_of_this_program(const char* argv0) {
    std::error_code error;
    const fs::path working_directory = fs::current_path(error);
    return data_search_path(working_directory, executable_folder(argv0));
}

void load_data_files(const data_folders& folders, std::ostream& messages) {
    load_endgame_table_files(folders, messages);
    load_opening_book(folders, messages);
}

void load_endgame_table_files(const data_folders& folders, std::ostream& messages) {
    const fs::path* folder = first_folder(folders, holds_every_table);
    if (folder == nullptr) {
        list_folders(messages << "playing without endgame tables: no complete set of .ed files in ", folders)
            << std::endl;
    } else if (!load_endgame_tables_from(folder->string(), messages)) {
        messages << "playing without endgame tables: cannot read all of them in " << folder->string() << std::endl;
    }
}
