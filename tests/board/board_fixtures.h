// Small helpers shared by the board tests: positions from FEN, squares and
// square sets by name, and move lists as text.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "board/fen.h"
#include "board/keuze_lijst.h"
#include "notation/print.h"

inline c_basis_stelling state_from(const std::string& fen) {
    c_basis_stelling state;
    std::string error;
    EXPECT_TRUE(read_fen(fen, state, error)) << fen << ": " << error;
    return state;
}

inline c_stelling position_from(const std::string& fen) { return c_stelling(state_from(fen)); }

constexpr Square sq(const char* name) { return static_cast<Square>(make_square(name[0] - 'a', name[1] - '1')); }

inline c_bitbord squares(std::initializer_list<const char*> names) {
    c_bitbord set;
    for (const char* n : names) set.insert(sq(n));
    return set;
}

// "a1 b3 ..." in ascending order.
inline std::string squares_text(c_bitbord set) {
    std::string text;
    u8 s;
    while (set.pop_first(s)) {
        if (!text.empty()) text += ' ';
        text += square_text(s);
    }
    return text;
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
    c_stelling pos = position_from(fen);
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

// The first board-state field in which two positions differ; "" when none does.
inline std::string state_difference(const c_basis_stelling& a, const c_basis_stelling& b) {
    for (int s = 0; s < 64; ++s)
        if (a.board[s] != b.board[s]) return "board " + square_text(s);
    if (!(a.moved == b.moved)) return "moved " + squares_text(a.moved) + " / " + squares_text(b.moved);
    if (a.en_passant != b.en_passant) return "en_passant";
    if (a.side != b.side) return "side";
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

inline std::vector<perft_case> read_perft_cases() {
    std::vector<perft_case> cases;
    std::ifstream in(TEST_DATA_DIR "/perft.epd");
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
