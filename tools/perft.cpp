// perft [--divide] "FEN" DEPTH: counts the leaves of the legal-move tree.
// With --divide, each root move in coordinate form with its count, one per
// line, before the total. Bad input: one line on stderr and exit status 2.
#include "board/perft.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/fen.h"
#include "notation/print.h"

namespace {

constexpr int exit_bad_input = 2;
constexpr long greatest_depth = 20;

int fail(const std::string& message) {
    std::fprintf(stderr, "perft: %s\n", message.c_str());
    return exit_bad_input;
}

bool read_depth(const char* text, int& depth) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > greatest_depth) return false;
    depth = static_cast<int>(value);
    return true;
}

// The check_sanity reasons in words, separated by "; ".
std::string reasons_text(u32 reasons) {
    static const char* const per_color[4] = {"has not exactly one king", "has more than 8 pawns",
                                             "has more than 16 pieces", "has more promoted pieces than missing pawns"};
    std::string text;
    auto add = [&](const std::string& reason) { text += (text.empty() ? "" : "; ") + reason; };
    for (Color c = white; c <= black; ++c)
        for (int bit = 0; bit < 4; ++bit)
            if (reasons >> (16 * c) & (1u << bit)) add(std::string(c == white ? "white " : "black ") + per_color[bit]);
    if (reasons & insane_pawn_rank_1) add("a pawn stands on rank 1");
    if (reasons & insane_pawn_rank_8) add("a pawn stands on rank 8");
    if (reasons & insane_mover_in_check) add("the side not to move is in check");
    return text;
}

u64 divide(c_stelling& position, int depth) {
    c_keuze_lijst list(&position);
    list.fill();
    u64 total = 0;
    for (const Move& m : list) {
        u8 saved = position.make_move(m);
        u64 n = perft(position, depth - 1);
        position.unmake_move(m, saved);
        std::printf("%s %llu\n", coordinate_text(m).c_str(), static_cast<unsigned long long>(n));
        total += n;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    bool divided = false;
    if (arg < argc && std::string(argv[arg]) == "--divide") {
        divided = true;
        ++arg;
    }
    if (argc - arg != 2) return fail("usage: perft [--divide] \"FEN\" DEPTH");
    c_basis_stelling state;
    std::string error;
    if (!read_fen(argv[arg], state, error)) return fail("bad FEN: " + error);
    int depth = 0;
    if (!read_depth(argv[arg + 1], depth)) return fail("bad depth: expected a whole number from 0 to 20");
    c_stelling position(state);
    if (u32 reasons = position.check_sanity()) return fail("illegal position: " + reasons_text(reasons));

    u64 total = divided && depth > 0 ? divide(position, depth) : perft(position, depth);
    std::printf("%llu\n", static_cast<unsigned long long>(total));
    return 0;
}
