// Where the program finds its opening book and its endgame tables, so that it
// plays with them from whatever folder it is started in: the working
// directory first, then the program's own folder, then the folder they are
// installed in.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

using data_folders = std::vector<std::filesystem::path>;

// The folders to search, in order and each once: the working directory, the
// program's folder (empty when unknown), the data folder of an installed
// program beside its own folder, and the data folder fixed at build time.
data_folders data_search_path(const std::filesystem::path& working_directory,
                              const std::filesystem::path& program_folder);
// The same for this process, argv[0] standing in where the system cannot
// name the program's file.
data_folders data_search_path_of_this_program(const char* argv0);

// Loads the six endgame tables from the first folder holding all of them
// (each opened one announced on messages), then the book from the first
// folder holding it. Each one that the program must play without is
// reported in one line on messages, with where it looked.
void load_data_files(const data_folders& folders, std::ostream& messages);
// The endgame tables alone, the same way.
void load_endgame_table_files(const data_folders& folders, std::ostream& messages);
