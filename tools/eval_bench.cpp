// eval_bench [ROUNDS]: evaluations per second of the static evaluation over a
// fixed set of positions (ROUNDS passes over the set, default 200000).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/fen.h"
#include "eval/evaluate.h"

namespace {

const char* const bench_fens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2kr3r/ppp2ppp/2n1b3/2b1p3/4P3/2PB1N2/PP3PPP/R1B2RK1 w - - 0 12",
    "8/1r3pk1/4p1p1/3pP3/p2P2P1/P2R1K2/1P6/8 b - - 0 40",
};

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200000;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: eval_bench [ROUNDS]\n");
        return 2;
    }
    std::vector<c_stelling> positions;
    for (const char* fen : bench_fens) {
        c_basis_stelling state;
        std::string error;
        if (!read_fen(fen, state, error)) {
            std::fprintf(stderr, "eval_bench: %s: %s\n", fen, error.c_str());
            return 1;
        }
        positions.emplace_back(state);
    }
    long checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long r = 0; r < rounds; ++r)
        for (const c_stelling& pos : positions) checksum += evaluate(pos, static_cast<i16>(r & 3) - 1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double evaluations = static_cast<double>(rounds) * static_cast<double>(positions.size());
    std::printf("%.0f evaluations in %.3f s: %.2f million per second (checksum %ld)\n", evaluations, seconds,
                evaluations / seconds / 1e6, checksum);
    return 0;
}
