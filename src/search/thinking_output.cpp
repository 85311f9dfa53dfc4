#include "search/thinking_output.h"

#include <iomanip>
#include <iostream>

#include "notation/print.h"
#include "search/process_clock.h"
#include "search/time_control.h"
#include "search/zwerk_engine.h"

namespace {

constexpr int moves_per_root_line = 6;
constexpr int replies_per_line = 4;
constexpr int pv_shown_on_console = 10;
constexpr int pv_shown_to_xboard = 8;
constexpr u32 thousand = 1000, million = 1000000;
constexpr u32 count_units_limit = 10000, count_thousands_limit = 10000000;
constexpr i32 centipawns_numerator = 25, centipawns_denominator = 32;  // 100 / 128

void print_major(std::ostream& os, i16 m) {
    if (m <= -mate_major)
        os << "-M";
    else if (m <= -16)
        os << "-G";
    else if (m <= -10)
        os << '-' << static_cast<char>('A' + (-m - 10));
    else if (m <= 9)
        os << std::setw(2) << m;
    else if (m <= 15)
        os << ' ' << static_cast<char>('A' + (m - 10));
    else if (m < mate_major)
        os << " G";
    else
        os << "+M";
}

// Counters since the previous root report.
void print_counts(std::ostream& os, const u32* now, const u32* before) {
    for (int k = 0; k < 3; ++k) print_count(os, now[k] - before[k]) << '|';
}

}  // namespace

std::ostream& print_score(std::ostream& os, s_score s) {
    print_major(os, s.major);
    os << std::showpos << std::internal << std::setfill('0') << std::setw(4) << s.minor;
    os << std::setfill(' ') << std::noshowpos;
    os.unsetf(std::ios::adjustfield);
    return os;
}

std::ostream& print_count(std::ostream& os, u32 n) {
    if (n < count_units_limit) return os << std::setw(4) << n << ' ';
    if (n < count_thousands_limit) return os << std::setw(4) << n / thousand << 'k';
    return os << std::setw(4) << n / million << 'M';
}

void c_zwerk_engine::print_root_list(std::ostream& os) const {
    const s_move_list& root = plies[root_ply];
    u8 previous_key = 0;
    for (int shown = 0; shown < root.count; ++shown) {
        if (shown % moves_per_root_line == 0) os << std::endl;
        const u8 i = root.order[shown];
        const s_list_entry& e = root.moves[i];
        os << (e.key != previous_key ? '|' : ' ');
        print_column(os, e.move) << ' ';
        print_score(os, root_ordering[i]);
        previous_key = e.key;
    }
}

void c_zwerk_engine::print_budget_line(std::ostream& os, u32 budget, u32 to_go) const {
    os << std::endl << label_words[word_left] << ' ';
    // An overdrawn clock (at most a second) shows as nothing left.
    print_clock(os, static_cast<u32>(clock->remaining > 0 ? clock->remaining : 0)) << " max ";
    print_clock(os, budget) << " /" << to_go;
}

void c_zwerk_engine::print_root_move_line(std::ostream& os, u8 i, s_score s) const {
    const s_ply& root = plies[root_ply];
    os << std::endl << std::setw(2) << static_cast<int>(root.depth) << "|h|";
    print_counts(os, counters, previous);
    print_score(os, s) << "| ";
    print_column(os, root.moves[i].move);
    const Move* pv = plies[root_ply + 1].pv;
    for (int j = root_ply + 1; j <= pv_shown_on_console && pv[j].from < 64; ++j) print_column(os << ' ', pv[j]);
    os << std::flush;
}

// The protocol wants the score from the engine's side: good moves positive.
void c_zwerk_engine::print_xboard_line(std::ostream& os, u8 i, s_score s) const {
    const i32 centipawns = -(static_cast<i32>(score_key(s)) * centipawns_numerator / centipawns_denominator);
    const u32 hundredths = 10 * elapsed_tenths(process_clock_ms() - start_clock);
    os << std::setw(2) << static_cast<int>(plies[root_ply].depth) << std::setw(6) << centipawns << std::setw(8)
       << hundredths << std::setw(10) << counters[moves_generated] << "  ";
    print_column(os, plies[root_ply].moves[i].move);
    const Move* pv = plies[root_ply + 1].pv;
    for (int j = root_ply + 1; j <= pv_shown_to_xboard && pv[j].from < 64; ++j) print_column(os, pv[j]);
    os << std::endl;
}

void c_zwerk_engine::print_all_exact_line(std::ostream& os) const {
    os << std::endl << std::setw(2) << static_cast<int>(plies[root_ply].depth) << "|K|";
}

void c_zwerk_engine::print_iteration_line(std::ostream& os) const {
    static constexpr u32 zero[3] = {};
    os << std::endl << std::setw(2) << static_cast<int>(plies[root_ply].depth) << "|I|";
    print_counts(os, counters, zero);
    print_score(os, plies[root_ply].best.score) << '|' << std::flush;
}

void c_zwerk_engine::print_summary(std::ostream& os, u32 elapsed) const {
    static constexpr u32 zero[3] = {};
    os << std::endl << "--| |";
    print_counts(os, counters, zero);
    os << std::endl;
    print_clock(os, elapsed) << "|H|vg ";
    print_count(os, statistics[table_probes]) << " tr ";
    print_count(os, statistics[table_hits]) << " lg ";
    print_count(os, statistics[table_found]) << "|sf ";
    print_count(os, statistics[table_stores]) << " cl ";
    print_count(os, statistics[table_stores_nearer]);
    if (elapsed > 0) print_count(os, (counters[moves_generated] / 100 + elapsed / 2) / elapsed) << "kN/s";
}

void c_zwerk_engine::print_reply(std::ostream& os, int number, u8 i) const {
    if (number % replies_per_line == 0)
        os << std::endl;
    else
        os << "    ";
    print_column(os, plies[root_ply].moves[i].move) << ' ';
    print_score(os, root_scores[i]);
}
