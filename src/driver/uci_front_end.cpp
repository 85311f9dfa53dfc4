#include "driver/uci_front_end.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <sstream>

#include "board/decimal.h"
#include "board/fen.h"
#include "board/keuze_lijst.h"
#include "driver/version.h"
#include "endgame/endgame.h"
#include "game/units.h"
#include "notation/print.h"
#include "search/zwerk_engine.h"
#include "strong/strong_engine.h"

namespace {

enum class e_uci_action { uci, isready, ucinewgame, position, go, setoption, quit, ignore };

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

constexpr char author[] = "the pawnstorm developers";
constexpr char own_book_option[] = "OwnBook";
constexpr char tables_option[] = "EndgameTables";
constexpr char overhead_option[] = "Move Overhead";
constexpr char ponder_option[] = "Ponder";
// The search player and the strong player's sizes.
constexpr char search_option[] = "Search";
constexpr char hash_option[] = "Hash";
constexpr char threads_option[] = "Threads";
constexpr char multipv_option[] = "MultiPV";
// A target strength, the usual pair of options.
constexpr char limit_strength_option[] = "UCI_LimitStrength";
constexpr char elo_option[] = "UCI_Elo";
constexpr char no_move[] = "0000";
constexpr int reply_capacity = 128;

std::vector<std::string> split_words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A whole non-negative decimal number of at most 12 digits.
bool read_count(const std::string& text, long long& value) { return read_decimal(text, 12, value); }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The line's first word is word (no copy: the search may be running).
bool first_word_is(const char* line, const char* word) {
    while (is_blank(*line)) ++line;
    const std::size_t length = std::strlen(word);
    return std::strncmp(line, word, length) == 0 && (line[length] == 0 || is_blank(line[length]));
}

constexpr const char* go_keywords[] = {"wtime", "btime", "winc", "binc",   "movestogo", "movetime",
                                       "depth", "nodes", "mate", "ponder", "infinite",  "searchmoves"};

bool is_go_keyword(const std::string& word) {
    return std::find(std::begin(go_keywords), std::end(go_keywords), word) != std::end(go_keywords);
}

}  // namespace

// "stop", "isready" and "quit" are heard whatever came before them.
e_line_during_search c_uci_front_end::c_interrupt::during_search(const char* line) {
    if (first_word_is(line, "stop")) {
        stop_seen = true;
        return e_line_during_search::move_now;
    }
    if (first_word_is(line, "isready")) {
        out << "readyok" << std::endl;
        return e_line_during_search::answered;
    }
    // The move pondered on was played: the search goes on, on the clock.
    if (first_word_is(line, "ponderhit")) {
        if (clock.pondering) {
            clock.pondering = false;
            return e_line_during_search::ponder_hit;
        }
        stop_seen = unclocked_ponder;
        return unclocked_ponder ? e_line_during_search::move_now : e_line_during_search::answered;
    }
    if (first_word_is(line, "quit")) {
        quit_seen = true;
        return e_line_during_search::abandon;
    }
    // A "go" belongs to the next search, and so do the lines behind it; a
    // search without end takes it for the missing "stop".
    if (first_word_is(line, "go"))
        return infinite || clock.pondering ? e_line_during_search::later_after_move : e_line_during_search::later;
    return e_line_during_search::wait;
}

c_uci_front_end::c_uci_front_end(c_input_lines& input_lines, std::ostream& replies, const data_folders& folders)
    : input(input_lines), out(replies), data(folders), info(replies), controller(output, clock) {
    controller.set_search_report(&info);
    clock.delay.set_floor(gui_delay_floor_ms);
    clock.delay.set_assumed(gui_delay_assumed_ms);
    controller.set_driven_by_gui(true);
}

void c_uci_front_end::run() {
    std::string line;
    for (;;) {
        if (!pending.empty()) {
            line.swap(pending);
            pending.clear();
        } else if (!input.next_line(line)) {
            return;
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
            controller.new_game();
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
        case e_uci_action::quit:
            return false;
        case e_uci_action::ignore:
            break;
    }
    return true;
}

void c_uci_front_end::identify() {
    out << "id name " << program_name << ' ' << program_version << '\n'
        << "id author " << author << '\n'
        << "option name " << own_book_option << " type check default true\n"
        << "option name " << tables_option << " type check default true\n"
        << "option name " << search_option << " type combo default "
        << search_kind_name(controller.player_choice().search);
    for (const char* name : search_kind_names) out << " var " << name;
    out << "\noption name " << hash_option << " type spin default " << default_hash_mib << " min " << least_hash_mib
        << " max " << greatest_hash_mib << '\n'
        << "option name " << threads_option << " type spin default " << default_threads << " min " << least_threads
        << " max " << greatest_threads << '\n'
        << "option name " << ponder_option << " type check default false\n"
        << "option name " << overhead_option << " type spin default " << gui_delay_floor_ms << " min 0 max "
        << gui_delay_floor_limit_ms << '\n'
        << "option name " << multipv_option << " type spin default 1 min 1 max " << strong_max_multipv << '\n'
        << "option name " << limit_strength_option << " type check default false\n"
        << "option name " << elo_option << " type spin default " << greatest_level_elo << " min " << least_level_elo
        << " max " << greatest_level_elo << '\n'
        << "uciok" << std::endl;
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

void c_uci_front_end::set_option(const t_words& words) {
    std::string name, value;
    std::string* part = nullptr;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "name") {
            part = &name;
        } else if (words[i] == "value") {
            part = &value;
        } else if (part) {
            *part += (part->empty() ? "" : " ") + words[i];
        }
    }
    const std::string key = lower_case(name);
    if (key == lower_case(overhead_option)) {
        set_move_overhead(value);
        return;
    }
    if (key == lower_case(search_option) || key == lower_case(hash_option) || key == lower_case(threads_option) ||
        key == lower_case(multipv_option) || key == lower_case(limit_strength_option) ||
        key == lower_case(elo_option)) {
        set_player_option(key, name, value);
        return;
    }
    if (key != lower_case(own_book_option) && key != lower_case(tables_option) && key != lower_case(ponder_option)) {
        report_error("no such option: " + name);
        return;
    }
    const std::string setting = lower_case(value);
    if (setting != "true" && setting != "false") {
        report_error(name + " takes true or false, not " + value);
        return;
    }
    const bool on = setting == "true";
    // The Ponder option tells that the GUI may send "go ponder", which is
    // answered the same whatever it says.
    if (key == lower_case(ponder_option)) return;
    if (key == lower_case(own_book_option)) {
        own_book = on;
        controller.set_use_book(on);
    } else if (on != tables_on) {
        tables_on = on;
        if (on)
            load_endgame_table_files(data, s_output::silent_stream());
        else
            free_endgame_tables();
    }
}

// "Move Overhead": the least delay the GUI is taken to charge each move.
void c_uci_front_end::set_move_overhead(const std::string& value) {
    long long ms = 0;
    if (!read_count(value, ms) || ms > gui_delay_floor_limit_ms) {
        report_error(std::string(overhead_option) + " takes 0 to " + std::to_string(gui_delay_floor_limit_ms) +
                     ", not " + value);
        return;
    }
    clock.delay.set_floor(static_cast<i32>(ms));
}

void c_uci_front_end::set_player_option(const std::string& key, const std::string& name, const std::string& value) {
    s_player_choice choice = controller.player_choice();
    long long number = 0;
    if (key == lower_case(search_option)) {
        if (!read_search_kind(value, choice.search)) {
            report_error(name + " takes classic or strong, not " + value);
            return;
        }
    } else if (key == lower_case(limit_strength_option)) {
        const std::string setting = lower_case(value);
        if (setting != "true" && setting != "false") {
            report_error(name + " takes true or false, not " + value);
            return;
        }
        choice.level.limited = setting == "true";
    } else if (!read_count(value, number)) {
        report_error(name + " needs a number, not " + value);
        return;
    } else if (key == lower_case(hash_option)) {
        choice.hash_mib = bounded_hash_mib(number);
    } else if (key == lower_case(multipv_option)) {
        choice.multipv = bounded_multipv(number);
    } else if (key == lower_case(elo_option)) {
        choice.level.elo = bounded_level_elo(number);
    } else {
        choice.threads = bounded_threads(number);
    }
    controller.choose_player(choice);
    info.ranked = choice.multipv > 1;
}

// Fills the clock from the words of "go"; words that make no sense are
// reported and left out, and the search runs with the rest.
void c_uci_front_end::read_go_limits(const t_words& words, s_go_mode& mode) {
    const Color side = controller.side_to_move();
    // What was learned of the GUI's delay outlives the limits of one search.
    const c_gui_delay delay = clock.delay;
    clock = s_clock{};
    clock.delay = delay;
    long long own_time = -1, own_increment = 0, moves_to_go = 0, move_time = 0, depth = 0, nodes = 0, mate = 0;
    mode = s_go_mode{};
    const struct {
        const char* word;
        long long* value;
    } numbers[] = {
        {side == white ? "wtime" : "btime", &own_time},
        {side == white ? "winc" : "binc", &own_increment},
        {side == white ? "btime" : "wtime", nullptr},
        {side == white ? "binc" : "winc", nullptr},
        {"movestogo", &moves_to_go},
        {"movetime", &move_time},
        {"depth", &depth},
        {"nodes", &nodes},
        {"mate", &mate},
    };
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "infinite" || word == "ponder") {
            (word == "infinite" ? mode.infinite : mode.ponder) = true;
            continue;
        }
        if (word == "searchmoves") {
            report_error("go: " + word + " is not supported");
            // The moves of searchmoves follow it.
            while (word == "searchmoves" && i + 1 < words.size() && words[i + 1].size() >= 4 &&
                   std::isdigit(static_cast<unsigned char>(words[i + 1][1])))
                ++i;
            continue;
        }
        const auto known =
            std::find_if(std::begin(numbers), std::end(numbers), [&](const auto& n) { return word == n.word; });
        if (known == std::end(numbers)) {
            report_error("go: unknown word " + word);
            continue;
        }
        long long value = 0;
        const bool has_value = i + 1 < words.size() && !is_go_keyword(words[i + 1]);
        if (!has_value || !read_count(words[i + 1], value)) {
            report_error("go: " + word + " needs a number" + (has_value ? ", not " + words[i + 1] : ""));
            if (has_value) ++i;
            continue;
        }
        ++i;
        if (known->value) *known->value = value;
    }
    // A mate in n moves is found within 2n - 1 plies.
    if (mate > 0 && (depth == 0 || depth > 2 * mate - 1)) depth = 2 * mate - 1;
    const bool timed = own_time >= 0 || move_time > 0;
    if (own_time >= 0) {
        clock.report_remaining_ms(own_time);
        clock.base = clock.remaining;
        clock.increment = bounded_clock(own_increment / ms_per_tenth);
        clock.moves_to_go = static_cast<u32>(std::min<long long>(moves_to_go, max_clock));
    }
    clock.move_time_ms = static_cast<i32>(std::min<long long>(move_time, max_move_time_ms));
    clock.depth_limit = c_zwerk_engine::bounded_depth(depth);
    clock.node_limit = static_cast<u64>(nodes);
    // On the opponent's time the search runs without limit until "ponderhit",
    // then on the clock given here; without a clock "ponderhit" ends it with
    // its move, as "stop" does.
    mode.unclocked = mode.ponder && !timed;
    // A depth or node limit alone is not cut by the default clock.
    clock.infinite = mode.infinite || (!timed && (depth > 0 || nodes > 0 || mode.ponder));
    clock.pondering = mode.ponder && !clock.infinite;
    // Analysis and searches to a limit want the search's own judgement, not the book's.
    mode.skip_book = mode.infinite || mode.unclocked || depth > 0 || nodes > 0;
}

void c_uci_front_end::go(const t_words& words) {
    s_go_mode mode;
    read_go_limits(words, mode);
    controller.set_use_book(own_book && !mode.skip_book);
    // A new watch for each search: a line judged during one search is judged again in the next.
    c_interrupt interrupt(input, out, clock, mode.infinite || mode.unclocked, mode.unclocked);
    controller.set_search_stop(&interrupt);
    controller.set_sides(kind_computer, kind_human);
    Move replies[reply_capacity];
    u8 count = reply_capacity;
    const e_status status = controller.ask_move(replies, count);
    Move reply;
    const bool reply_known = playable(status) && count > 0 && controller.expected_reply(reply);
    controller.stop_computer();
    controller.set_search_stop(nullptr);
    // The end of the input ends the search as "quit" does.
    quit_seen = interrupt.quit_seen || (status == status_no_answer && input.ended()) || !out;
    // A search that ended before the GUI wanted its move keeps it until then.
    const bool held = (mode.infinite || mode.unclocked || clock.pondering) && !interrupt.stop_seen;
    if (!quit_seen && (!held || wait_for_stop(mode.unclocked)))
        send_best_move(status, replies, count, reply_known ? &reply : nullptr);
    clock.pondering = false;
}

// Only a move made on the clock tells of the GUI's delay: a search on the
// opponent's time that was stopped before its hit was no move of ours.
void c_uci_front_end::send_best_move(e_status status, const Move* replies, u8 count, const Move* reply) {
    if (!clock.pondering) clock.after_move(1);
    controller.set_use_book(own_book);
    out << "bestmove " << (playable(status) && count > 0 ? coordinate_text(replies[0]) : no_move);
    if (reply) out << " ponder " << coordinate_text(*reply);
    out << std::endl;
}

// The GUI says when it wants the move; meanwhile only "isready" is answered.
// Any other command stands for the missing "stop" and is carried out after
// the move.
bool c_uci_front_end::wait_for_stop(bool ponderhit_ends) {
    std::string line;
    while (input.next_line(line)) {
        const t_words words = split_words(line);
        if (words.empty()) continue;
        if (words[0] == "stop") return true;
        if (words[0] == "ponderhit") {
            if (!clock.pondering && !ponderhit_ends) continue;
            clock.pondering = false;
            return true;
        }
        if (words[0] == "isready") {
            out << "readyok" << std::endl;
        } else if (words[0] == "quit") {
            quit_seen = true;
            return false;
        } else {
            pending = line;
            return true;
        }
    }
    quit_seen = true;
    return false;
}

int run_uci(const data_folders& data, const s_player_choice& choice) {
    // A GUI would take the loader's messages for replies.
    load_data_files(data, s_output::silent_stream());
    {
        c_descriptor_source standard_input(0);
        c_input_lines input(standard_input, uci_line_length);
        input.allow_lines_of(uci_line_length);
        c_uci_front_end front_end(input, std::cout, data);
        front_end.choose_player(choice);
        front_end.run();
    }
    free_endgame_tables();
    return std::cout ? 0 : 1;
}
