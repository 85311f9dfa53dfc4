// The player options in all three front ends: each is read from the one
// table, and sets the same choice whichever front end sets it; a value
// outside its range is brought to the nearer end and the clamp is said; and
// a table the system cannot give is refused at once, the old one kept, and said.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "control/player_options.h"
#include "driver/console/console_loop.h"
#include "driver/shared/console_capture.h"
#include "driver/uci/uci_front_end.h"
#include "driver/xboard/xboard_front_end.h"

namespace {

// Each front end's answers to the lines, with the choice of player (and of
// book, when asked for) the lines leave.
std::string uci_answers(const std::string& lines, s_player_choice& choice, s_book_choice* book = nullptr) {
    std::istringstream in(lines);
    c_stream_source source(in);
    c_input_lines input(source, uci_line_length);
    std::ostringstream out;
    data_folders data{BUILD_DIR};
    c_uci_front_end front_end(input, out, data);
    front_end.run();
    choice = front_end.game_controller().player_choice();
    if (book) *book = front_end.game_controller().book_choice();
    return out.str();
}

std::string xboard_answers(const std::string& lines, s_player_choice& choice, s_book_choice* book = nullptr) {
    std::istringstream in("xboard\nprotover 2\n" + lines);
    c_stream_source source(in);
    c_input_lines input(source, max_protocol_line_length);
    std::ostringstream replies;
    c_xboard_front_end front_end(input, replies);
    front_end.run();
    choice = front_end.game_controller().player_choice();
    if (book) *book = front_end.game_controller().book_choice();
    const std::string out = replies.str();
    // Only what follows the features.
    return out.substr(out.find("feature done=1\n") + 15);
}

std::string console_answers(const std::string& lines, s_player_choice& choice, s_book_choice* book = nullptr) {
    c_console_capture console(lines);
    c_console_loop loop(console.input());
    loop.run();
    choice = loop.game_controller().player_choice();
    if (book) *book = loop.game_controller().book_choice();
    const std::string out = console.output();
    // Only the answers to the commands, without the board.
    std::string answers;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) {
        const auto prompt = line.rfind("> ", 0) == 0 ? 2u : 0u;
        if (line.find(" is ") != std::string::npos) answers += line.substr(prompt) + '\n';
    }
    return answers;
}

struct s_clamp_case {
    const char* uci;      // the setoption line
    const char* xboard;   // the xboard line, or null where xboard has no such setting
    const char* console;  // the console command, or null
    const char* note;     // the clamp note, the same in each, under each one's name
    int s_player_choice::*field;
    int taken;
};

TEST(OptionClamps, OneRuleInEveryFrontEnd) {
    const s_clamp_case cases[] = {
        {"setoption name Threads value 1000", "cores 1000", nullptr, "1000 is more than 64: 64",
         &s_player_choice::threads, 64},
        {"setoption name Threads value 0", "cores 0", nullptr, "0 is less than 1: 1", &s_player_choice::threads, 1},
        {"setoption name Hash value 0", "memory 0", nullptr, "0 is less than 1: 1", &s_player_choice::hash_mib, 1},
        {"setoption name MultiPV value 11", "option MultiPV=11", ":m 11", "11 is more than 10: 10",
         &s_player_choice::multipv, 10},
        {"setoption name MultiPV value 0", "option MultiPV=0", ":m 0", "0 is less than 1: 1", &s_player_choice::multipv,
         1},
        {"setoption name UCI_Elo value 50", "option Elo=50", ":e 50", "50 is less than 1000: 1000", nullptr, 1000},
        {"setoption name UCI_Elo value 3000", "option Elo=3000", ":e 3000", "3000 is more than 2400: 2400", nullptr,
         2400},
    };
    for (const s_clamp_case& c : cases) {
        s_player_choice choice;
        const auto taken = [&] { return c.field ? choice.*c.field : choice.level.elo; };
        const std::string uci_name = std::string(c.uci).substr(15, std::string(c.uci).find(" value") - 15);
        EXPECT_EQ(uci_answers(std::string(c.uci) + "\n", choice), "info string " + uci_name + ' ' + c.note + '\n')
            << c.uci;
        EXPECT_EQ(taken(), c.taken) << c.uci;
        const std::string xboard(c.xboard);
        const bool option = xboard.rfind("option ", 0) == 0;
        const std::string xboard_name =
            option ? xboard.substr(7, xboard.find('=') - 7) : xboard.substr(0, xboard.find(' '));
        EXPECT_EQ(xboard_answers(xboard + "\n", choice), "telluser " + xboard_name + ' ' + c.note + '\n') << xboard;
        EXPECT_EQ(taken(), c.taken) << xboard;
        if (!c.console) continue;
        const std::string word = c.console[1] == 'm' ? "lines" : "level";
        EXPECT_EQ(console_answers(std::string(c.console) + "\n", choice), word + ' ' + c.note + '\n') << c.console;
        EXPECT_EQ(taken(), c.taken) << c.console;
    }
}

// A Polyglot book of one entry, which every front end takes without a word;
// removed when the tests end.
struct s_sound_book {
    std::string name = testing::TempDir() + "option_book_" + std::to_string(::getpid()) + ".bin";
    s_sound_book() { std::ofstream(name, std::ios::binary) << std::string(polyglot_entry_bytes, '\0'); }
    ~s_sound_book() { std::remove(name.c_str()); }
};

const std::string& sound_book_file() {
    static const s_sound_book book;
    return book.name;
}

// A value the row takes other than its default.
s_option_value other_value(const s_option_row& row) {
    const long long given = row.default_value.number;
    switch (row.kind) {
        case e_option_kind::check:
            return {given == 0 ? 1 : 0, {}};
        case e_option_kind::spin:
            return {given == row.range.least ? row.range.least + 1 : row.range.least, {}};
        case e_option_kind::combo:
            return {(given + 1) % static_cast<long long>(row.choices.size()), {}};
        case e_option_kind::file:
            return {0, sound_book_file()};
        case e_option_kind::button:
        case e_option_kind::string:
            break;
    }
    return {};
}

// The value as a front end's text: a check as xboard's 0 or 1 or UCI's words.
std::string value_text(const s_option_row& row, const s_option_value& value, bool uci) {
    if (row.kind == e_option_kind::combo) return row.choices[static_cast<std::size_t>(value.number)];
    if (row.kind == e_option_kind::check && uci) return value.number != 0 ? "true" : "false";
    if (row.kind == e_option_kind::file) return std::string(value.text);
    return std::to_string(value.number);
}

TEST(PlayerOptions, EachRowSetsTheSameChoiceInEveryFrontEndThatOffersIt) {
    int offered = 0;
    for (const s_option_row& row : player_option_rows()) {
        const s_option_value value = other_value(row);
        s_player_options expected;
        EXPECT_EQ(row.get(expected).number, row.default_value.number) << row.names.uci << row.names.console_word;
        row.set(expected, value);
        EXPECT_EQ(row.get(expected).number, value.number) << row.names.uci << row.names.console_word;
        s_player_choice choice;
        s_book_choice book;
        // The row changed the player's choice or the book's.
        auto changed = [&choice, &book] { return choice != s_player_choice{} || book != s_book_choice{}; };
        if (!row.names.uci.empty()) {
            const std::string line =
                "setoption name " + std::string(row.names.uci) + " value " + value_text(row, value, true) + "\n";
            EXPECT_EQ(uci_answers(line, choice, &book), "") << line;
            EXPECT_EQ(choice, expected.choice) << line;
            EXPECT_EQ(book, expected.book) << line;
        }
        if (!row.names.xboard.empty()) {
            const std::string line = std::string(row.names.xboard) + (row.names.xboard_word ? " " : "=") +
                                     value_text(row, value, false) + "\n";
            EXPECT_EQ(xboard_answers((row.names.xboard_word ? "" : "option ") + line, choice, &book), "") << line;
            EXPECT_EQ(choice, expected.choice) << line;
            EXPECT_EQ(book, expected.book) << line;
            EXPECT_TRUE(changed()) << line;
            ++offered;
        }
        if (row.names.console != 0) {
            const std::string line = std::string(":") + row.names.console + ' ' + value_text(row, value, false) + "\n";
            console_answers(line, choice, &book);
            EXPECT_EQ(choice, expected.choice) << line;
            EXPECT_EQ(book, expected.book) << line;
            EXPECT_TRUE(changed()) << line;
        }
    }
    // Search, MultiPV, the strength limit and level, memory and cores, the book and its best move.
    EXPECT_EQ(offered, 8);
}

// More than this machine can give (and more than the greatest size, which is
// said first): the table of 16 MiB stays, and the search goes on with it.
TEST(OptionClamps, TableTheSystemCannotGiveIsRefusedAtOnce) {
    s_player_choice choice;
    const std::string uci = uci_answers(
        "setoption name Search value strong\nsetoption name Hash value 1000000\nisready\n"
        "position startpos moves h2h4\ngo depth 3\n",
        choice);
    EXPECT_EQ(uci.substr(0, uci.find("info depth")),
              "info string Hash 1000000 is more than 65536: 65536\n"
              "info string Hash 65536 MiB cannot be had: the table stays at 16 MiB\n"
              "readyok\n");
    EXPECT_NE(uci.find("bestmove "), std::string::npos);
    EXPECT_EQ(choice.hash_mib, 16);
    EXPECT_EQ(xboard_answers("option Search=strong\nmemory 65536\n", choice),
              "Error (not enough memory: the table stays at 16 MiB): memory 65536\n");
    EXPECT_EQ(choice.hash_mib, 16);
}

}  // namespace
