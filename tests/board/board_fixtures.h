// Helpers of the board tests: square sets by name, move lists as text, the
// first difference between two positions, and the perft cases.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "board/keuze_lijst.h"
#include "notation/print.h"
#include "support/positions.h"

inline c_bitbord squares(std::initializer_list<const char*> names) {
    c_bitbord set;
    for (const char* name : names) set.insert(square_named(name));
    return set;
}

// Coordinate moves separated by blanks, a '+' after each move flagged as check.
inline std::string list_text(const c_keuze_lijst& list) {
    std::string text;
    for (const Move& m : list) {
        if (!text.empty()) text += ' ';
        text += coordinate_text(m);
        if (m.gives_check()) text += '+';
    }
    return text;
}

inline std::string legal_moves_text(const std::string& fen) {
    c_stelling pos = position_from_fen(fen);
    c_keuze_lijst list(&pos);
    list.fill();
    return list_text(list);
}

// The first bitboard, king square or key in which two positions differ; "" when none does.
inline std::string derived_difference(const c_stelling& a, const c_stelling& b) {
    if (!(a.occupied == b.occupied)) return "occupied";
    for (int c = 0; c < 2; ++c) {
        if (!(a.by_color[c] == b.by_color[c])) return "by_color " + std::to_string(c);
        if (a.king_square[c] != b.king_square[c]) return "king_square " + std::to_string(c);
        for (int t = 0; t < 8; ++t)
            if (!(a.by_piece[c][t] == b.by_piece[c][t])) return "by_piece " + std::to_string(c * 8 + t);
    }
    if (a.hash_key != b.hash_key) return "hash_key";
    return "";
}

// The first field of any kind in which two positions differ; "" when none does.
inline std::string position_difference(const c_stelling& a, const c_stelling& b) {
    std::string difference = state_difference(a, b);
    return difference.empty() ? derived_difference(a, b) : difference;
}

// The positions of tests/data/perft.epd with their leaf counts by depth from 1.
struct perft_case {
    std::string fen;
    std::vector<u64> counts;
};

inline std::vector<perft_case> read_perft_cases(const std::string& file = "perft.epd") {
    std::vector<perft_case> cases;
    std::ifstream in(std::string(TEST_DATA_DIR "/") + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        perft_case c;
        std::getline(fields, c.fen, ';');
        std::string count;
        while (std::getline(fields, count, ';')) c.counts.push_back(std::stoull(count));
        cases.push_back(c);
    }
    return cases;
}
