// "go" in the UCI front end: its limits on the clock, the watch on the input
// while the search runs, and the best move when the GUI wants it.
#include <algorithm>
#include <cctype>
#include <iostream>

#include "driver/uci/uci_front_end.h"
#include "driver/uci/uci_words.h"
#include "game/units.h"
#include "notation/print.h"

namespace {

constexpr char no_move[] = "0000";
constexpr int reply_capacity = 128;

constexpr const char* go_keywords[] = {"wtime", "btime", "winc", "binc",   "movestogo", "movetime",
                                       "depth", "nodes", "mate", "ponder", "infinite",  "searchmoves"};

bool is_go_keyword(const std::string& word) {
    return std::find(std::begin(go_keywords), std::end(go_keywords), word) != std::end(go_keywords);
}

}  // namespace

// "stop", "isready" and "quit" are heard whatever came before them.
e_line_during_search c_uci_front_end::c_interrupt::during_search(const char* line) {
    switch (control_word(line)) {
        case e_control_word::stop:
            stop_seen = true;
            return e_line_during_search::move_now;
        case e_control_word::isready:
            out << "readyok" << std::endl;
            return e_line_during_search::answered;
        case e_control_word::ponderhit:
            // The move pondered on was played: the search goes on, on the clock.
            if (clock.pondering) {
                clock.pondering = false;
                return e_line_during_search::ponder_hit;
            }
            stop_seen = unclocked_ponder;
            return unclocked_ponder ? e_line_during_search::move_now : e_line_during_search::answered;
        case e_control_word::quit:
            quit_seen = true;
            return e_line_during_search::abandon;
        case e_control_word::go:
            // A "go" belongs to the next search, and so do the lines behind
            // it; a search without end takes it for the missing "stop".
            return infinite || clock.pondering ? e_line_during_search::later_after_move : e_line_during_search::later;
        case e_control_word::blank:
        case e_control_word::other:
            break;
    }
    return e_line_during_search::wait;
}

// Fills the clock from the words of "go"; words that make no sense are
// reported and left out, and the search runs with the rest.
void c_uci_front_end::read_go_limits(const t_words& words, s_go_mode& mode) {
    s_go_numbers numbers;
    mode = s_go_mode{};
    read_go_words(words, numbers, mode);
    set_go_clock(numbers, mode);
}

void c_uci_front_end::read_go_words(const t_words& words, s_go_numbers& n, s_go_mode& mode) {
    const Color side = controller.side_to_move();
    const struct {
        const char* word;
        long long* value;
    } numbers[] = {
        {side == white ? "wtime" : "btime", &n.own_time},
        {side == white ? "winc" : "binc", &n.own_increment},
        {side == white ? "btime" : "wtime", nullptr},
        {side == white ? "binc" : "winc", nullptr},
        {"movestogo", &n.moves_to_go},
        {"movetime", &n.move_time},
        {"depth", &n.depth},
        {"nodes", &n.nodes},
        {"mate", &n.mate},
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
            std::find_if(std::begin(numbers), std::end(numbers), [&](const auto& k) { return word == k.word; });
        if (known == std::end(numbers)) {
            report_error("go: unknown word " + word);
            continue;
        }
        long long value = 0;
        const bool has_value = i + 1 < words.size() && !is_go_keyword(words[i + 1]);
        // GUIs that keep a margin send a clock below zero: almost no time, move at once.
        const bool clock_word = known->value == &n.own_time || known->value == &n.own_increment || !known->value;
        if (!has_value || !(clock_word ? read_signed(words[i + 1], value) : read_count(words[i + 1], value))) {
            report_error("go: " + word + " needs a number" + (has_value ? ", not " + words[i + 1] : ""));
            if (has_value) ++i;
            continue;
        }
        ++i;
        if (known->value) *known->value = clock_word ? std::max(value, 0LL) : value;
    }
}

void c_uci_front_end::set_go_clock(s_go_numbers n, s_go_mode& mode) {
    // What was learned of the GUI's delay outlives the limits of one search.
    const c_gui_delay delay = clock.delay;
    clock = s_clock{};
    clock.delay = delay;
    // A mate in n moves is found within 2n - 1 plies.
    if (n.mate > 0 && (n.depth == 0 || n.depth > 2 * n.mate - 1)) n.depth = 2 * n.mate - 1;
    const bool timed = n.own_time >= 0 || n.move_time > 0;
    if (n.own_time >= 0) {
        clock.report_remaining_ms(n.own_time);
        clock.base = clock.remaining;
        clock.increment = bounded_clock(n.own_increment / ms_per_tenth);
        clock.moves_to_go = static_cast<u32>(std::min<long long>(n.moves_to_go, max_clock));
    }
    clock.move_time_ms = static_cast<i32>(std::min<long long>(n.move_time, max_move_time_ms));
    clock.depth_limit = bounded_search_depth(controller.player_choice(), n.depth);
    clock.node_limit = static_cast<u64>(n.nodes);
    // On the opponent's time the search runs without limit until "ponderhit",
    // then on the clock given here; without a clock "ponderhit" ends it with
    // its move, as "stop" does.
    mode.unclocked = mode.ponder && !timed;
    // A depth or node limit alone is not cut by the default clock.
    clock.infinite = mode.infinite || (!timed && (n.depth > 0 || n.nodes > 0 || mode.ponder));
    clock.pondering = mode.ponder && !clock.infinite;
    // Analysis and searches to a limit want the search's own judgement, not the book's.
    mode.skip_book = mode.infinite || mode.unclocked || n.depth > 0 || n.nodes > 0;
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
        switch (control_word(line.c_str())) {
            case e_control_word::blank:
                break;
            case e_control_word::stop:
                return true;
            case e_control_word::ponderhit:
                if (!clock.pondering && !ponderhit_ends) break;
                clock.pondering = false;
                return true;
            case e_control_word::isready:
                out << "readyok" << std::endl;
                break;
            case e_control_word::quit:
                quit_seen = true;
                return false;
            case e_control_word::go:
            case e_control_word::other:
                pending = line;
                return true;
        }
    }
    quit_seen = true;
    return false;
}
