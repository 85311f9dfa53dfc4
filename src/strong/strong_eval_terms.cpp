#include "strong/strong_eval_terms.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "board/slider_attacks.h"

namespace {

namespace wi = weight_index;

constexpr int mirror_ranks = 56;
constexpr int relative_square(Color c, int sq) { return c == white ? sq : sq ^ mirror_ranks; }
constexpr int relative_rank(Color c, int sq) { return rank_of(relative_square(c, sq)); }
// Left and right are alike: the file is folded onto files a-d.
constexpr int half_board_square(Color c, int sq) {
    const int f = file_of(sq);
    return relative_rank(c, sq) * 4 + std::min(f, last_file - f);
}
constexpr int distance(int a, int b) {
    const int df = file_of(a) - file_of(b), dr = rank_of(a) - rank_of(b);
    return std::max(df < 0 ? -df : df, dr < 0 ? -dr : dr);
}

constexpr c_bitbord file_set(int f) { return c_bitbord(file_a_bits << f); }
constexpr c_bitbord shifted_west(c_bitbord b) { return c_bitbord((b.bits >> 1) & ~file_h_bits); }
constexpr c_bitbord shifted_east(c_bitbord b) { return c_bitbord((b.bits << 1) & ~file_a_bits); }
constexpr c_bitbord shifted_ahead(Color c, c_bitbord b) { return c_bitbord(c == white ? b.bits << 8 : b.bits >> 8); }
constexpr c_bitbord pawn_attack_set(Color c, c_bitbord pawns) {
    const c_bitbord ahead = shifted_ahead(c, pawns);
    return shifted_west(ahead) | shifted_east(ahead);
}

// Squares on the files from file_of(sq) - spread to + spread, on the ranks
// strictly ahead of sq from c's side.
constexpr c_bitbord span_ahead(Color c, int sq, int spread) {
    c_bitbord set;
    for (int r = rank_of(sq) + (c == white ? 1 : -1); r >= 0 && r <= last_rank; r += c == white ? 1 : -1)
        for (int f = std::max(0, file_of(sq) - spread); f <= std::min(last_file, file_of(sq) + spread); ++f)
            set.insert(make_square(f, r));
    return set;
}
struct s_pawn_spans {
    c_bitbord front[2][64];      // the pawn's own file ahead of it
    c_bitbord passage[2][64];    // its file and the next ones ahead of it: no enemy pawn there, it is passed
    c_bitbord neighbours[8];     // the files next to a file
    c_bitbord shield[2][64][2];  // the king's file and the next ones, one and two ranks ahead
};
constexpr s_pawn_spans make_pawn_spans() {
    s_pawn_spans s{};
    for (Color c = white; c <= black; ++c)
        for (int sq = 0; sq < 64; ++sq) {
            s.front[c][sq] = span_ahead(c, sq, 0);
            s.passage[c][sq] = span_ahead(c, sq, 1);
            const int step = c == white ? 1 : -1;
            for (int d = 1; d <= 2; ++d) {
                const int r = rank_of(sq) + step * d;
                if (r < 0 || r > last_rank) continue;
                for (int f = std::max(0, file_of(sq) - 1); f <= std::min(last_file, file_of(sq) + 1); ++f)
                    s.shield[c][sq][d - 1].insert(make_square(f, r));
            }
        }
    for (int f = 0; f <= last_file; ++f)
        s.neighbours[f] = (f > 0 ? file_set(f - 1) : empty_bitbord) | (f < last_file ? file_set(f + 1) : empty_bitbord);
    return s;
}
constexpr s_pawn_spans spans = make_pawn_spans();

constexpr int mobility_start[8] = {
    0, 0, wi::knight_mobility, wi::bishop_mobility, wi::rook_mobility, wi::queen_mobility, 0, 0};

// Adds weight times count to the two sums: the evaluation itself.
struct c_weighted_sink {
    int mg = 0, eg = 0;
    void add(int index, int count) {
        mg += eval_weights[index].mg * count;
        eg += eval_weights[index].eg * count;
    }
};

// Adds the count to the weight's coefficient: the tuner's trace.
struct c_trace_sink {
    s_eval_trace& trace;
    void add(int index, int count) { trace.coefficients[index] = static_cast<i16>(trace.coefficients[index] + count); }
};

// What both sides' terms need of the other side.
struct s_board_facts {
    c_bitbord pawn_attacks[2];
    c_bitbord king_zone[2];
    c_bitbord mobility_area[2];
};

c_bitbord piece_targets(u8 type, int sq, c_bitbord occupied) {
    switch (type) {
        case knight:
            return knight_attacks[sq];
        case bishop:
            return bishop_targets(sq, occupied);
        case rook:
            return rook_targets(sq, occupied);
        default:
            return queen_targets(sq, occupied);
    }
}

// Material and placement of every piece of colour c.
template <class Sink>
void add_material(const c_stelling& pos, Color c, int sign, Sink& sink) {
    for (u8 type = pawn; type <= king; ++type) {
        c_bitbord set = pos.by_piece[c][type];
        if (type != king) sink.add(wi::material + type - pawn, sign * set.popcount());
        u8 sq;
        while (set.pop_first(sq))
            sink.add(wi::piece_square + (type - pawn) * wi::half_board_squares + half_board_square(c, sq), sign);
    }
    if (pos.by_piece[c][bishop].popcount() >= 2) sink.add(wi::bishop_pair, sign);
}

// Mobility, attacks on the enemy king's zone and threats of c's pieces.
template <class Sink>
void add_piece_activity(const c_stelling& pos, Color c, int sign, const s_board_facts& facts, Sink& sink) {
    const Color them = c ^ 1;
    const c_bitbord enemy_majors = pos.by_piece[them][rook] | pos.by_piece[them][queen];
    int attackers = 0;
    for (u8 type = knight; type <= queen; ++type) {
        c_bitbord set = pos.by_piece[c][type];
        int zone_squares = 0, threats = 0;
        u8 sq;
        while (set.pop_first(sq)) {
            const c_bitbord targets = piece_targets(type, sq, pos.occupied);
            sink.add(mobility_start[type] + (targets & facts.mobility_area[c]).popcount(), sign);
            const int in_zone = (targets & facts.king_zone[them]).popcount();
            zone_squares += in_zone;
            attackers += in_zone > 0;
            if (type == knight || type == bishop)
                threats += (targets & enemy_majors).popcount();
            else if (type == rook)
                threats += (targets & pos.by_piece[them][queen]).popcount();
            if (type == rook) {
                const c_bitbord file = file_set(file_of(sq));
                if ((file & pos.by_piece[c][pawn]).empty())
                    sink.add((file & pos.by_piece[them][pawn]).empty() ? wi::rook_open_file : wi::rook_half_open_file,
                             sign);
            }
        }
        sink.add(wi::king_zone_attack + type - knight, sign * zone_squares);
        if (type != queen) sink.add(type == rook ? wi::threat_by_rook : wi::threat_by_minor, sign * threats);
    }
    sink.add(wi::king_attackers + std::min(attackers, wi::king_attackers_counted - 1), sign);
    const c_bitbord enemy_pieces = pos.by_color[them].without(pos.by_piece[them][pawn]);
    sink.add(wi::threat_by_pawn, sign * (facts.pawn_attacks[c] & enemy_pieces).popcount());
}

// Passed pawns: by rank, with a free stop square, and the kings' distances to it.
template <class Sink>
void add_passed_pawn(const c_stelling& pos, Color c, int sign, int sq, Sink& sink) {
    const int rank = relative_rank(c, sq);
    const int stop = c == white ? sq + 8 : sq - 8;
    sink.add(wi::passed_pawn + rank, sign);
    if (!pos.occupied.has(stop)) sink.add(wi::passed_free + rank, sign);
    sink.add(wi::passed_own_king + rank, sign * distance(pos.king_square[c], stop));
    sink.add(wi::passed_enemy_king + rank, sign * distance(pos.king_square[c ^ 1], stop));
}

template <class Sink>
void add_pawn_structure(const c_stelling& pos, Color c, int sign, Sink& sink) {
    const c_bitbord own = pos.by_piece[c][pawn], enemy = pos.by_piece[c ^ 1][pawn];
    int doubled = 0, isolated = 0, supported = 0;
    c_bitbord set = own;
    u8 sq;
    while (set.pop_first(sq)) {
        const bool rear = (spans.front[c][sq] & own).any();
        doubled += rear;
        isolated += (spans.neighbours[file_of(sq)] & own).empty();
        supported += (pawn_attacks[c ^ 1][sq] & own).any();
        if (!rear && (spans.passage[c][sq] & enemy).empty()) add_passed_pawn(pos, c, sign, sq, sink);
    }
    sink.add(wi::doubled_pawn, sign * doubled);
    sink.add(wi::isolated_pawn, sign * isolated);
    sink.add(wi::supported_pawn, sign * supported);
    sink.add(wi::pawn_phalanx, sign * (own & shifted_west(own)).popcount() * 2);
}

template <class Sink>
void add_king_shelter(const c_stelling& pos, Color c, int sign, Sink& sink) {
    const int k = pos.king_square[c];
    const c_bitbord own = pos.by_piece[c][pawn];
    sink.add(wi::pawn_shield, sign * (spans.shield[c][k][0] & own).popcount());
    sink.add(wi::pawn_shield + 1, sign * (spans.shield[c][k][1] & own).popcount());
    if ((file_set(file_of(k)) & own).empty()) sink.add(wi::king_open_file, sign);
}

// Counts every feature into the sink; returns the phase.
template <class Sink>
int add_features(const c_stelling& pos, Sink& sink) {
    assert(pos.king_square[white] < 64 && pos.king_square[black] < 64);
    s_board_facts facts;
    for (Color c = white; c <= black; ++c) {
        facts.pawn_attacks[c] = pawn_attack_set(c, pos.by_piece[c][pawn]);
        facts.king_zone[c] = king_attacks[pos.king_square[c]] | square_set(pos.king_square[c]);
    }
    for (Color c = white; c <= black; ++c) facts.mobility_area[c] = ~(pos.by_color[c] | facts.pawn_attacks[c ^ 1]);
    int phase = 0;
    for (Color c = white; c <= black; ++c) {
        const int sign = c == white ? 1 : -1;
        add_material(pos, c, sign, sink);
        add_piece_activity(pos, c, sign, facts, sink);
        add_pawn_structure(pos, c, sign, sink);
        add_king_shelter(pos, c, sign, sink);
        for (u8 type = knight; type <= queen; ++type) phase += phase_units[type] * pos.by_piece[c][type].popcount();
    }
    sink.add(wi::tempo, pos.side == white ? 1 : -1);
    return std::min(phase, phase_full);
}

}  // namespace

int own_evaluation(const c_stelling& pos) {
    c_weighted_sink sums;
    const int phase = add_features(pos, sums);
    const int white_view = tapered(sums.mg, sums.eg, phase);
    return pos.side == white ? white_view : -white_view;
}

void trace_own_evaluation(const c_stelling& pos, s_eval_trace& trace) {
    std::memset(trace.coefficients, 0, sizeof trace.coefficients);
    c_trace_sink sink{trace};
    trace.phase = add_features(pos, sink);
    trace.side = pos.side;
}

int evaluation_from_trace(const s_eval_trace& trace, const s_weight* weights) {
    int mg = 0, eg = 0;
    for (int i = 0; i < eval_weight_count; ++i) {
        mg += weights[i].mg * trace.coefficients[i];
        eg += weights[i].eg * trace.coefficients[i];
    }
    const int white_view = tapered(mg, eg, trace.phase);
    return trace.side == white ? white_view : -white_view;
}
