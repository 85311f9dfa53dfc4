#include "driver/console/console_thinking.h"

#include <algorithm>
#include <iomanip>

#include "driver/shared/thinking_fields.h"
#include "notation/print.h"

namespace {

constexpr int moves_per_root_line = 6;
constexpr int replies_per_line = 4;
constexpr int replies_shown = 12;
constexpr u32 hundreds = 100;  // the speed is in thousands of moves a second, elapsed in tenths

void print_counts(std::ostream& os, const s_search_counts& counts) {
    for (const u32 n : counts.value) print_count(os, n) << '|';
}

std::ostream& print_depth(std::ostream& os, u8 depth) { return os << std::setw(2) << static_cast<int>(depth); }

}  // namespace

// Six moves a line, a bar where the sort class changes; the line break after
// the list is there even when the list is empty.
void c_console_thinking::root_list(const s_root_list_report& r) {
    u8 previous_key = 0;
    for (int shown = 0; shown < r.count; ++shown) {
        if (shown % moves_per_root_line == 0) os << std::endl;
        const s_root_entry& e = r.entries[shown];
        os << (e.key != previous_key ? '|' : ' ');
        print_column(os, e.move) << ' ';
        print_score(os, e.ordering);
        previous_key = e.key;
    }
    os << std::endl;
}

void c_console_thinking::budget(const s_budget_report& r) {
    os << std::endl << label_words[word_left] << ' ';
    // An overdrawn clock (at most a second) shows as nothing left.
    print_clock(os, static_cast<u32>(r.remaining_tenths > 0 ? r.remaining_tenths : 0)) << " max ";
    print_clock(os, r.budget_tenths) << " /" << r.moves_to_go;
}

void c_console_thinking::root_move(const s_root_move_report& r) {
    print_depth(os << std::endl, r.depth) << "|h|";
    print_counts(os, r.since_previous);
    print_score(os, r.score) << "| ";
    for (int j = 0; j < r.line_length && j < line_moves_shown; ++j) print_column(j > 0 ? os << ' ' : os, r.line[j]);
    os << std::flush;
}

void c_console_thinking::all_exact(u8 depth) { print_depth(os << std::endl, depth) << "|K|"; }

// The table's line needs the counters; a player without them shows each of
// its lines: depth, rank, score and line.
void c_console_thinking::iteration_done(const s_iteration_report& r) {
    if (!r.counted) {
        if (r.pv_length == 0 || repeats_shown_line(r)) return;
        print_depth(os << std::endl, r.depth) << '|' << static_cast<int>(r.multipv) << '|';
        print_score(os, r.score) << "| ";
        for (int j = 0; j < r.pv_length && j < line_moves_shown; ++j) print_column(j > 0 ? os << ' ' : os, r.pv[j]);
        os << std::flush;
        return;
    }
    print_depth(os << std::endl, r.depth) << "|I|";
    print_counts(os, r.counts);
    print_score(os, r.best) << '|' << std::flush;
}

bool c_console_thinking::repeats_shown_line(const s_iteration_report& r) {
    if (r.multipv < 1 || r.multipv > most_ranks) return false;
    s_shown_line& last = last_shown[r.multipv - 1];
    const int length = std::min(r.pv_length, line_moves_shown);
    const bool same = r.depth > last.depth && score_key(r.score) == last.score && length == last.length &&
                      std::equal(r.pv, r.pv + length, last.moves);
    last.depth = r.depth;
    if (same) return true;
    last.score = score_key(r.score);
    last.length = length;
    std::copy(r.pv, r.pv + length, last.moves);
    return false;
}

// Its counters, and the score of the move that will be played.
void c_console_thinking::iteration_cut(const s_cut_iteration_report& r) {
    print_depth(os << std::endl, r.depth) << "|C|";
    print_counts(os, r.counts);
    print_score(os, r.chosen) << '|' << std::flush;
}

void c_console_thinking::summary(const s_search_summary& r) {
    os << std::endl << "--| |";
    print_counts(os, r.counts);
    os << std::endl;
    print_clock(os, r.elapsed_tenths) << "|H|vg ";
    print_count(os, r.table[table_probes]) << " tr ";
    print_count(os, r.table[table_hits]) << " lg ";
    print_count(os, r.table[table_found]) << "|sf ";
    print_count(os, r.table[table_stores]) << " cl ";
    print_count(os, r.table[table_stores_nearer]);
    const u32 elapsed = r.elapsed_tenths;
    if (elapsed > 0) print_count(os, (r.counts.value[count_moves] / hundreds + elapsed / 2) / elapsed) << "kN/s";
}

void c_console_thinking::reply(const s_reply_report& r) {
    if (r.number >= replies_shown) return;
    if (r.number % replies_per_line == 0)
        os << std::endl;
    else
        os << "    ";
    print_column(os, r.move) << ' ';
    print_score(os, r.score);
}
