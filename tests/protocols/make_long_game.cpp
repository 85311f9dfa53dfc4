// make_long_game PLIES fifty|repetition [SEED]: prints a legal game of
// exactly PLIES half-moves, in coordinates on one line, that the rules end
// at its last move and not before: by the fifty-move rule (100 half-moves
// without a capture or a pawn move), or by a position standing for the third
// time. Pawn pushes every 90 half-moves keep it going; the half-moves between
// them move pieces without capturing, never to a position seen since the last
// pawn move, never to mate or stalemate. It keeps its own list of positions
// and never uses the game record: the record's long games are what it tests.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "board/bitbord.h"
#include "board/keuze_lijst.h"
#include "notation/print.h"

namespace {

constexpr int progress_interval = 90;  // half-moves between two pawn pushes
constexpr int opening_pushes = 8;      // pawn pushes that first let the pieces out
constexpr int fifty_moves = 100;
constexpr int dance_length = 8;  // two pieces out and back twice: the third time

enum class e_ending { fifty, repetition };

std::vector<Move> legal_moves_of(const c_stelling& position) {
    c_stelling scratch = position;
    c_keuze_lijst legal(&scratch);
    legal.fill();
    return std::vector<Move>(legal.begin(), legal.end());
}

bool may_castle(const c_stelling& p, Color c, Square king_home, Square rook_home) {
    return p.board[king_home] == make_piece(c, king) && !p.moved.has(king_home) &&
           p.board[rook_home] == make_piece(c, rook) && !p.moved.has(rook_home);
}

// What makes two positions the same for the repetition rule: the pieces, the
// side to move, the castling rights and whether an en-passant capture is legal.
std::string position_key(const c_stelling& p) {
    std::string key(p.board, p.board + 64);
    key += static_cast<char>(p.side);
    key += static_cast<char>(may_castle(p, white, sq_e1, sq_h1) | may_castle(p, white, sq_e1, sq_a1) << 1 |
                             may_castle(p, black, sq_e8, sq_h8) << 2 | may_castle(p, black, sq_e8, sq_a8) << 3);
    bool en_passant = false;
    for (const Move& m : legal_moves_of(p)) en_passant = en_passant || m.captured_type() == en_passant_marker;
    key += en_passant ? 'e' : '-';
    return key;
}

bool is_progress(const Move& m) { return m.is_capture() || m.moving_type() == pawn; }

class c_long_game {
public:
    c_long_game(int plies, e_ending ending, unsigned seed) : length(plies), end(ending), random(seed) {
        position = static_cast<const c_basis_stelling&>(begin_stelling);
        seen[position_key(position)] = 1;
    }

    bool make() {
        const int before_end = end == e_ending::fifty ? 0 : dance_length;
        while (static_cast<int>(moves.size()) < length - before_end)
            if (!play_one(wants_progress()) && (!may_progress() || !play_one(true))) return false;
        return end == e_ending::fifty || dance();
    }
    const std::vector<Move>& game() const { return moves; }

private:
    int length;
    e_ending end;
    std::mt19937 random;
    c_stelling position;
    std::vector<Move> moves;
    std::map<std::string, int> seen;  // positions since the last pawn move, with how often they stood
    int since_progress = 0;

    void play(const Move& m) {
        position.make_move(m);
        moves.push_back(m);
        if (is_progress(m)) {
            seen.clear();
            since_progress = 0;
        } else {
            ++since_progress;
        }
        ++seen[position_key(position)];
    }

    bool wants_progress() const {
        const int ply = static_cast<int>(moves.size()) + 1;
        if (ply <= opening_pushes) return true;
        if (end == e_ending::fifty) {
            // The last pawn push leaves exactly a hundred quiet half-moves to the end.
            if (ply == length - fifty_moves) return true;
            if (ply > length - fifty_moves) return false;
        }
        return since_progress >= progress_interval;
    }

    // A pawn push where no quiet piece move is left, but never in the last
    // hundred half-moves before the fifty-move rule ends the game.
    bool may_progress() const {
        return end != e_ending::fifty || static_cast<int>(moves.size()) + 1 < length - fifty_moves;
    }

    // A pawn push or a quiet piece move, at random, that leaves the other
    // side a move and brings no position seen since the last pawn move.
    bool play_one(bool progress) {
        std::vector<Move> candidates;
        for (const Move& m : legal_moves_of(position))
            if (!m.is_capture() && !m.is_promotion() && (m.moving_type() == pawn) == progress) candidates.push_back(m);
        std::shuffle(candidates.begin(), candidates.end(), random);
        for (const Move& m : candidates) {
            c_stelling after = position;
            after.make_move(m);
            if (legal_moves_of(after).empty()) continue;
            if (!progress && seen.count(position_key(after))) continue;
            play(m);
            return true;
        }
        return false;
    }

    // Out and back twice with one piece of each side: the position now on the
    // board stands for the third time at the last half-move.
    bool dance() {
        const c_stelling start = position;
        for (const Move& out : legal_moves_of(start)) {
            if (is_progress(out) || out.is_castling()) continue;
            c_stelling one = start;
            one.make_move(out);
            for (const Move& reply : legal_moves_of(one)) {
                if (is_progress(reply) || reply.is_castling()) continue;
                std::vector<Move> steps;
                if (dance_steps(start, out, reply, steps)) {
                    for (const Move& m : steps) play(m);
                    return seen[position_key(position)] == 3;
                }
            }
        }
        return false;
    }

    // The eight half-moves, when each is legal, none mates or stalemates and
    // the three positions between have not stood before.
    bool dance_steps(const c_stelling& start, const Move& out, const Move& reply, std::vector<Move>& steps) {
        c_stelling p = start;
        const Square from[4] = {out.from, reply.from, out.to, reply.to};
        const Square to[4] = {out.to, reply.to, out.from, reply.from};
        for (int k = 0; k < dance_length; ++k) {
            const std::vector<Move> legal = legal_moves_of(p);
            const auto m = std::find_if(legal.begin(), legal.end(), [&](const Move& candidate) {
                return candidate.from == from[k % 4] && candidate.to == to[k % 4] && !is_progress(candidate);
            });
            if (m == legal.end()) return false;
            p.make_move(*m);
            steps.push_back(*m);
            if (legal_moves_of(p).empty()) return false;
            if (k < 3 && seen.count(position_key(p))) return false;
        }
        return position_key(p) == position_key(start);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_long_game PLIES fifty|repetition [SEED]\n";
        return 2;
    }
    const int plies = std::atoi(argv[1]);
    const e_ending ending = std::string(argv[2]) == "fifty" ? e_ending::fifty : e_ending::repetition;
    unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    // Some seeds run into a corner; the next one is tried.
    for (int tries = 0; tries < 100; ++tries, ++seed) {
        c_long_game game(plies, ending, seed);
        if (!game.make()) continue;
        const char* separator = "";
        for (const Move& m : game.game()) {
            std::cout << separator << coordinate_text(m);
            separator = " ";
        }
        std::cout << '\n';
        return 0;
    }
    std::cerr << "make_long_game: no game found\n";
    return 1;
}
