// The console's file commands: games, PGN and positions read and written,
// a new game and the end of the session.
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "board/decimal.h"
#include "driver/console/console_loop.h"
#include "driver/shared/platform.h"
#include "files/game_file.h"
#include "files/position_file.h"
#include "notation/print.h"

namespace {

constexpr char default_game_file[] = "par";
constexpr char default_pgn_file[] = "par.pgn";
constexpr char default_position_file[] = "pos";

// Blanks after the command are skipped and a missing name means the default,
// for reading as for writing, so that ":W par" and ":L par" name the same file.
const char* file_name_or_default(const char* typed, const char* default_name) {
    while (*typed == ' ' || *typed == '\t') ++typed;
    return *typed ? typed : default_name;
}

// A game number ends the name after a blank ("games.pgn 3"): it is taken off
// and returned; 0 when there is none, for the last game.
int take_game_number(std::string& name) {
    constexpr std::size_t most_digits = 8;
    const std::size_t blank = name.find_last_of(" \t");
    long long number = 0;
    if (blank == std::string::npos || name[blank + 1] == '0' ||
        !read_decimal(name.substr(blank + 1), most_digits, number))
        return 0;
    const std::size_t name_end = name.find_last_not_of(" \t", blank);
    if (name_end == std::string::npos) return 0;
    name.erase(name_end + 1);
    return static_cast<int>(number);
}

}  // namespace

// The file name is the rest of the line after the two command characters.
bool c_console_loop::file_command() {
    const char* name = line + 2;
    switch (line[1]) {
        case 'L':
            return read_game(file_name_or_default(name, default_game_file));
        case 'W':
            write_game(file_name_or_default(name, default_game_file));
            return false;
        case 'P':
            write_pgn(file_name_or_default(name, default_pgn_file));
            return false;
        case 'l':
            return read_position(file_name_or_default(name, default_position_file));
        case 'w':
            write_position(file_name_or_default(name, default_position_file));
            return false;
        case 'n':
            controller.new_game();
            start_of_game();
            return true;
        case 'x':
            running = false;
            return false;
        default:
            // The player options the table gives a letter.
            if (find_console_option(line[1]))
                option_command(line[1], name);
            else
                unknown_command(":? cmd");
            return false;
    }
}

// ":L FILE N" reads the file's N-th game; without N, its last.
bool c_console_loop::read_game(const char* typed) {
    std::unique_ptr<c_notatie> record(new (std::nothrow) c_notatie);
    if (!record) {
        if (output.console()) std::cout << "!new c_notatie" << std::endl;
        return false;
    }
    std::string name = typed;
    c_game_tags tags;
    s_game_choice choice;
    choice.number = take_game_number(name);
    choice.tags = &tags;
    int result_code = result_none;
    if (read_game_file(*record, result_code, name.c_str(), true, nullptr, output.console_or_silent(), choice) != 0)
        return false;
    if (output.console()) std::cout << label_words[word_game] << " < " << name << std::endl;
    controller.load_game(*record, result_code, tags);
    start_of_game();
    return true;
}

void c_console_loop::write_game(const char* name) const {
    if (write_game_file(controller.game(), controller.result(), name, output.console_or_silent()) != 0) return;
    if (output.console()) std::cout << label_words[word_game] << " > " << name << std::endl;
}

// The PGN tags name the program for a colour it played in this game, and the user otherwise.
s_pgn_tags c_console_loop::game_pgn_tags(const std::string& date) const {
    constexpr const char* program_name = "pawnstorm";
    constexpr const char* user_name = "user";
    s_pgn_tags tags;
    tags.white = computer_played[white] ? program_name : user_name;
    tags.black = computer_played[black] ? program_name : user_name;
    tags.date = date.c_str();
    tags.read = &controller.game_tags();
    return tags;
}

void c_console_loop::write_pgn(const char* name) const {
    const std::string date = today_as_pgn_date();
    const s_pgn_tags tags = game_pgn_tags(date);
    if (write_pgn_file(controller.game(), controller.result(), tags, name, output.console_or_silent()) != 0) return;
    if (output.console()) std::cout << label_words[word_game] << " > " << name << std::endl;
}

bool c_console_loop::read_position(const char* name) {
    int half_moves = 0;
    if (read_position_file(setup, half_moves, name, output.console_or_silent()) != 0) return false;
    checking = setup;
    if (checking.check_sanity() != 0) {
        if (output.console()) std::cout << label_words[word_illegal] << std::endl;
        return false;
    }
    if (output.console()) {
        std::cout << label_words[word_position] << " < " << name << std::endl;
        print_placements(std::cout, checking);
    }
    controller.load_position(checking, half_moves);
    start_of_game();
    return true;
}

void c_console_loop::write_position(const char* name) const {
    if (write_position_file(controller.game().position, name, output.console_or_silent()) != 0) return;
    if (output.console()) std::cout << label_words[word_position] << " > " << name << std::endl;
}
