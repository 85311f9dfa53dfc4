// The weights of the strong player's own evaluation: one middle-game and one
// endgame value in centipawns for each feature it counts. The evaluation is
// the sum of weight times count over the features, so the table can be fitted
// to game results (tools/texel_tune) and pasted back as it is printed.
#pragma once

#include "board/types.h"

struct s_weight {
    i16 mg;
    i16 eg;
};

// Where each feature's weights start in the table, and how many it has.
namespace weight_index {
constexpr int piece_types = 5;          // pawn to queen
constexpr int half_board_squares = 32;  // a square's relative rank and its file folded onto a-d
constexpr int knight_moves = 9, bishop_moves = 14, rook_moves = 15, queen_moves = 28;
constexpr int ranks = 8;
constexpr int king_attackers_counted = 8;  // 0 to 7 or more pieces aiming at the king's zone

constexpr int material = 0;                                             // [type - pawn]
constexpr int piece_square = material + piece_types;                    // [type - pawn][half-board square]
constexpr int knight_mobility = piece_square + 6 * half_board_squares;  // [safe targets]
constexpr int bishop_mobility = knight_mobility + knight_moves;         // [safe targets]
constexpr int rook_mobility = bishop_mobility + bishop_moves;           // [safe targets]
constexpr int queen_mobility = rook_mobility + rook_moves;              // [safe targets]
constexpr int passed_pawn = queen_mobility + queen_moves;               // [relative rank]
constexpr int passed_free = passed_pawn + ranks;                        // [relative rank], stop square empty
constexpr int passed_own_king = passed_free + ranks;                    // [relative rank] x distance to stop
constexpr int passed_enemy_king = passed_own_king + ranks;              // [relative rank] x distance to stop
constexpr int doubled_pawn = passed_enemy_king + ranks;                 // a pawn with an own pawn ahead
constexpr int isolated_pawn = doubled_pawn + 1;                         // no own pawn on a next file
constexpr int supported_pawn = isolated_pawn + 1;                       // guarded by an own pawn
constexpr int pawn_phalanx = supported_pawn + 1;                        // an own pawn beside it
constexpr int bishop_pair = pawn_phalanx + 1;
constexpr int rook_open_file = bishop_pair + 1;            // no pawn on its file
constexpr int rook_half_open_file = rook_open_file + 1;    // only enemy pawns on its file
constexpr int king_zone_attack = rook_half_open_file + 1;  // [attacker type - knight] x squares of the zone attacked
constexpr int king_attackers = king_zone_attack + 4;       // [pieces aiming at the zone]
constexpr int pawn_shield = king_attackers + king_attackers_counted;  // [rank ahead - 1], own pawns before the king
constexpr int king_open_file = pawn_shield + 2;                       // no own pawn on the king's file
constexpr int threat_by_pawn = king_open_file + 1;                    // enemy pieces attacked by a pawn
constexpr int threat_by_minor = threat_by_pawn + 1;  // enemy rooks and queens attacked by a knight or bishop
constexpr int threat_by_rook = threat_by_minor + 1;  // enemy queens attacked by a rook
constexpr int tempo = threat_by_rook + 1;            // the side to move
constexpr int count = tempo + 1;
}  // namespace weight_index

constexpr int eval_weight_count = weight_index::count;

// The features by name, in table order, for the tuner's printout.
struct s_weight_group {
    const char* name;
    int start;
    int size;
};
namespace weight_index {
constexpr s_weight_group groups[] = {
    {"material", material, piece_types},
    {"piece_square", piece_square, 6 * half_board_squares},
    {"knight_mobility", knight_mobility, knight_moves},
    {"bishop_mobility", bishop_mobility, bishop_moves},
    {"rook_mobility", rook_mobility, rook_moves},
    {"queen_mobility", queen_mobility, queen_moves},
    {"passed_pawn", passed_pawn, ranks},
    {"passed_free", passed_free, ranks},
    {"passed_own_king", passed_own_king, ranks},
    {"passed_enemy_king", passed_enemy_king, ranks},
    {"doubled_pawn", doubled_pawn, 1},
    {"isolated_pawn", isolated_pawn, 1},
    {"supported_pawn", supported_pawn, 1},
    {"pawn_phalanx", pawn_phalanx, 1},
    {"bishop_pair", bishop_pair, 1},
    {"rook_open_file", rook_open_file, 1},
    {"rook_half_open_file", rook_half_open_file, 1},
    {"king_zone_attack", king_zone_attack, 4},
    {"king_attackers", king_attackers, king_attackers_counted},
    {"pawn_shield", pawn_shield, 2},
    {"king_open_file", king_open_file, 1},
    {"threat_by_pawn", threat_by_pawn, 1},
    {"threat_by_minor", threat_by_minor, 1},
    {"threat_by_rook", threat_by_rook, 1},
    {"tempo", tempo, 1},
};
constexpr int group_count = sizeof groups / sizeof groups[0];
constexpr bool groups_cover_table() {
    int next = 0;
    for (const s_weight_group& g : groups) {
        if (g.start != next) return false;
        next += g.size;
    }
    return next == count;
}
static_assert(groups_cover_table());
}  // namespace weight_index

extern const s_weight eval_weights[eval_weight_count];
