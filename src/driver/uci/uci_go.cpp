// "go" in the UCI front end: its limits on the clock, the watch on the input
// while the search runs, and the best move when the GUI wants it.
#include <algorithm>
#include <cctype>
#include <iostream>

#include "control/win_draw_loss.h"
#include "driver/uci/uci_front_end.h"
#include "driver/uci/uci_words.h"
#include "game/units.h"
#include "notation/print.h"

namespace {

constexpr char no_move[] = "0000";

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
            if (limits.pondering) {
                limits.pondering = false;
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
            return infinite || limits.pondering ? e_line_during_search::later_after_move : e_line_during_search::later;
        case e_control_word::blank:
        case e_control_word::other:
            break;
    }
    return e_line_during_search::wait;
}

void c_uci_front_end::read_go_words(const t_words& words, s_search_limits& limits, s_clock_report& time) {
    const Color side = controller.side_to_move();
    const struct {
        const char* word;
        long long* value;
    } numbers[] = {
        {side == white ? "wtime" : "btime", &time.remaining_ms},
        {side == white ? "winc" : "binc", &time.increment_ms},
        {side == white ? "btime" : "wtime", nullptr},
        {side == white ? "binc" : "winc", nullptr},
        {"movestogo", &time.moves_to_go},
        {"movetime", &limits.move_time_ms},
        {"depth", &limits.depth},
        {"nodes", &limits.nodes},
        {"mate", &limits.mate},
    };
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "infinite" || word == "ponder") {
            (word == "infinite" ? limits.infinite : limits.ponder) = true;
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
        const bool clock_word =
            known->value == &time.remaining_ms || known->value == &time.increment_ms || !known->value;
        if (!has_value || !(clock_word ? read_signed(words[i + 1], value) : read_count(words[i + 1], value))) {
            report_error("go: " + word + " needs a number" + (has_value ? ", not " + words[i + 1] : ""));
            if (has_value) ++i;
            continue;
        }
        ++i;
        if (known->value) *known->value = clock_word ? std::max(value, 0LL) : value;
    }
}

void c_uci_front_end::go(const t_words& words) {
    s_search_limits limits;
    s_clock_report time;
    read_go_words(words, limits, time);
    const bool unclocked = unclocked_ponder(limits, time);
    // A new watch for each search: a line judged during one search is judged again in the next.
    c_interrupt interrupt(input, out, controller.search_limits(), limits.infinite || unclocked, unclocked, pending);
    info.root_material = wdl_material(controller.game().position);
    const s_search_answer answer = controller.search(limits, time, interrupt, &info);
    // The end of the input ends the search as "quit" does.
    quit_seen = interrupt.quit_seen || (answer.status == status_no_answer && input.ended()) || !out;
    if (!quit_seen) send_best_move(answer);
}

void c_uci_front_end::send_best_move(const s_search_answer& answer) {
    out << "bestmove " << (answer.move_known ? coordinate_text(answer.move, info.chess960) : no_move);
    if (answer.reply_known) out << " ponder " << coordinate_text(answer.reply, info.chess960);
    out << std::endl;
}

e_stop c_uci_front_end::c_interrupt::wait_for_release() {
    if (quit_seen || !out) return e_stop::abandon;
    // A search that ended before the GUI wanted its move keeps it until then.
    const bool held = (infinite || limits.pondering) && !stop_seen;
    if (!held) return e_stop::move_now;
    std::string line;
    while (input.next_line(line)) {
        switch (control_word(line.c_str())) {
            case e_control_word::blank:
                break;
            case e_control_word::stop:
                return e_stop::move_now;
            case e_control_word::ponderhit:
                if (!limits.pondering && !unclocked_ponder) break;
                limits.pondering = false;
                return e_stop::move_now;
            case e_control_word::isready:
                out << "readyok" << std::endl;
                break;
            case e_control_word::quit:
                quit_seen = true;
                return e_stop::abandon;
            case e_control_word::go:
            case e_control_word::other:
                pending = line;
                return e_stop::move_now;
        }
    }
    quit_seen = true;
    return e_stop::abandon;
}
