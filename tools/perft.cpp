// perft [--divide] "FEN" DEPTH: counts the leaves of the legal-move tree.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/fen.h"
#include "board/perft.h"
#include "notation/coordinate.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "perft: %s\n", message.c_str());
    return 2;
}

bool read_depth(const char* text, int& depth) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 20) return false;
    depth = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    init_tables();
    int arg = 1;
    bool divide = false;
    if (arg < argc && std::string(argv[arg]) == "--divide") {
        divide = true;
        ++arg;
    }
    if (argc - arg != 2) return fail("usage: perft [--divide] \"FEN\" DEPTH");
    c_basis_stelling state;
    std::string error;
    if (!read_fen(argv[arg], state, error)) return fail("bad FEN: " + error);
    int depth = 0;
    if (!read_depth(argv[arg + 1], depth)) return fail("bad depth: expected a whole number from 0 to 20");
    c_stelling position(state);
    if (u32 reasons = position.check_sanity()) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", reasons);
        return fail(std::string("illegal position (reasons 0x") + hex + ")");
    }

    u64 total = 0;
    if (divide && depth > 0) {
        c_keuze_lijst list(&position);
        list.fill();
        for (const Move& m : list) {
            u8 saved = position.make_move(m);
            u64 n = perft(position, depth - 1);
            position.unmake_move(m, saved);
            std::printf("%s %llu\n", coordinate_text(m).c_str(), static_cast<unsigned long long>(n));
            total += n;
        }
    } else {
        total = perft(position, depth);
    }
    std::printf("%llu\n", static_cast<unsigned long long>(total));
    return 0;
}
