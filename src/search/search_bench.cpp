#include "search/search_bench.h"

#include <memory>

#include "board/fen.h"
#include "search/zwerk_engine.h"

const std::vector<s_bench_position> search_bench_positions = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"italian", "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"},
    {"sicilian", "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5"},
    {"queens gambit", "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 3 4"},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    {"middlegame", "r2q1rk1/pp2ppbp/2p2np1/6B1/3PP1b1/Q1P2N2/P4PPP/3RKB1R b K - 0 13"},
    {"open centre", "r1bqk2r/pp2bppp/2p5/3pP3/P2Q1P2/2N1B3/1PP3PP/R4RK1 b kq - 0 14"},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"},
    {"pinned knight", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"},
    {"knight sacrifice", "2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1"},
    {"rook defence", "8/7p/5k2/5p2/p1p2P2/Pr1pPK2/1P1R3P/8 b - - 0 1"},
    {"mate in one", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4"},
    {"back rank", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"},
    {"rook ending", "8/5pk1/6p1/8/2R5/6P1/r4PK1/8 w - - 0 1"},
    {"lucena", "1K1k4/1P6/8/8/8/8/r7/2R5 w - - 0 1"},
    {"pawn race", "8/8/p1k5/1p6/1P6/P1K5/8/8 w - - 0 1"},
    {"locked pawns", "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1"},
    {"rook and pawns", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"king and pawn", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1"},
    {"queen ending", "8/6k1/8/8/3Q4/8/5q2/1K6 b - - 0 1"},
};

std::optional<s_search_result> bench_search(const std::string& fen, u8 depth) {
    c_basis_stelling state;
    std::string error;
    int half_moves = 0;
    if (read_checked_fen(fen, state, half_moves, error) != e_fen_refusal::none) return std::nullopt;
    c_notatie game;
    game.set_start(state);
    auto engine = std::make_unique<c_zwerk_engine>(game);
    engine->use_fixed_depth(depth);
    Move reply[1];
    u8 count = 1;
    engine->choose_move(reply, count);
    return engine->last_search();
}
