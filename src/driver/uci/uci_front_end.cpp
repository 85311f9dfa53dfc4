#include "driver/uci/uci_front_end.h"

#include <iostream>

#include "control/bench_run.h"
#include "driver/shared/bench_text.h"
#include "driver/uci/uci_words.h"
#include "endgame/endgame.h"

namespace {

enum class e_uci_action { uci, isready, ucinewgame, position, go, setoption, bench, quit, ignore };

struct s_uci_word {
    const char* word;
    e_uci_action action;
};

// Adding a command is one row here and its case in carry_out.
constexpr s_uci_word uci_words[] = {
    {"uci", e_uci_action::uci},
    {"isready", e_uci_action::isready},
    {"ucinewgame", e_uci_action::ucinewgame},
    {"position", e_uci_action::position},
    {"go", e_uci_action::go},
    {"setoption", e_uci_action::setoption},
    // Not the protocol's: the bench, as on the command line.
    {"bench", e_uci_action::bench},
    {"quit", e_uci_action::quit},
    // A "stop" with no search running comes too late to matter.
    {"stop", e_uci_action::ignore},
    {"ponderhit", e_uci_action::ignore},
    {"debug", e_uci_action::ignore},
    {"register", e_uci_action::ignore},
};

const s_uci_word* find_uci_word(const std::string& word) {
    for (const s_uci_word& entry : uci_words)
        if (word == entry.word) return &entry;
    return nullptr;
}

}  // namespace

c_uci_front_end::c_uci_front_end(c_input_lines& input_lines, std::ostream& replies, const data_folders& folders)
    : input(input_lines), out(replies), data(folders), info(replies), controller(output) {
    // Lines are read whole from the start: a "position" cut short would set another position.
    input.allow_lines_of(uci_line_length);
    controller.computer_clock().delay.set_floor(gui_delay_floor_ms);
    controller.computer_clock().delay.set_assumed(gui_delay_assumed_ms);
    controller.set_driven_by_gui(true);
    controller.set_listener(&news);
}

void c_uci_front_end::c_news::book_lost(const std::string& file, e_book_fault fault) {
    out << "info string " << book_fault_note(file, fault) << std::endl;
}

void c_uci_front_end::run() {
    std::string line;
    for (;;) {
        if (!pending.empty()) {
            line.swap(pending);
            pending.clear();
        } else if (!input.next_line(line)) {
            return;
        } else if (input.last_line_too_long()) {
            report_error("line longer than " + std::to_string(uci_line_length) + " bytes; ignored");
            continue;
        }
        // A GUI that has closed our output wants nothing more.
        if (!carry_out(line) || !out) return;
    }
}

bool c_uci_front_end::carry_out(const std::string& line) {
    const t_words words = split_words(line);
    if (words.empty()) return true;
    const s_uci_word* entry = find_uci_word(words[0]);
    if (!entry) {
        report_error("unknown command: " + line);
        return true;
    }
    switch (entry->action) {
        case e_uci_action::uci:
            identify();
            break;
        case e_uci_action::isready:
            out << "readyok" << std::endl;
            break;
        case e_uci_action::ucinewgame:
            // The GUI's next game owes nothing to the searches of this one.
            controller.new_gui_game();
            break;
        case e_uci_action::position:
            set_position(words);
            break;
        case e_uci_action::go:
            go(words);
            return !quit_seen;
        case e_uci_action::setoption:
            set_option(words);
            break;
        case e_uci_action::bench:
            run_bench(words);
            break;
        case e_uci_action::quit:
            return false;
        case e_uci_action::ignore:
            break;
    }
    return true;
}

// "bench [DEPTH]": the strong player's, as "pawnstorm bench" runs it; the game stays as it is.
void c_uci_front_end::run_bench(const t_words& words) {
    constexpr e_search_kind kind = e_search_kind::strong;
    int depth = 0;
    if (words.size() > 2 || !read_bench_depth(words.size() == 2 ? words[1] : "", kind, depth)) {
        report_error("bench takes a depth from 1 to " + std::to_string(greatest_bench_depth(kind)));
        return;
    }
    write_bench(out, kind, depth);
}

void c_uci_front_end::report_error(const std::string& text) { out << "info string " << text << std::endl; }

// "position startpos|fen FEN [moves ...]": the controller checks the whole
// line before it changes anything, so a bad one leaves the position as it was.
void c_uci_front_end::set_position(const t_words& words) {
    std::size_t at = 1;
    if (at >= words.size() || (words[at] != "startpos" && words[at] != "fen")) {
        report_error("position needs startpos or fen");
        return;
    }
    const bool from_start = words[at++] == "startpos";
    std::string fen;
    if (!from_start)
        for (; at < words.size() && words[at] != "moves"; ++at) fen += (fen.empty() ? "" : " ") + words[at];
    if (at < words.size() && words[at++] != "moves") {
        report_error("position: expected moves, not " + words[at - 1]);
        return;
    }
    if (!from_start && fen.empty()) {
        report_error("bad FEN: empty FEN");
        return;
    }
    const t_words moves(words.begin() + static_cast<std::ptrdiff_t>(at), words.end());
    // UCI_Chess960 counts from the position that follows it, never in the middle of one.
    info.chess960 = options.chess960;
    std::string error;
    switch (controller.set_position(fen, moves, error)) {
        case e_position_refusal::bad_fen:
            report_error("bad FEN: " + error);
            break;
        case e_position_refusal::illegal_position:
            report_error("illegal position: " + fen);
            break;
        case e_position_refusal::illegal_move:
            report_error("illegal move " + error + "; position unchanged");
            break;
        case e_position_refusal::none:
            break;
    }
}

int run_uci(const data_folders& data, const s_player_choice& choice) {
    // A GUI would take the loader's messages for replies.
    load_data_files(data, s_output::silent_stream());
    {
        c_descriptor_source standard_input(0);
        c_input_lines input(standard_input, uci_line_length);
        c_uci_front_end front_end(input, std::cout, data);
        front_end.choose_player(choice);
        front_end.run();
    }
    free_endgame_tables();
    return std::cout ? 0 : 1;
}
