// texel_tune DATA [--epochs N] [--rate R] [--l2 L] [--hold-out F] [--fix NAME]...
// [--out FILE]:
// fits the strong player's evaluation weights to game results by Texel's
// method. DATA holds one position a line, "FEN;RESULT" with RESULT 1.0, 0.5
// or 0.0 from white's view. It starts from the weights built in, fits the
// scale K, then runs Adam over the whole set and prints the table as the
// source of src/strong/eval_weights.cpp (to FILE when given).
// The positions of one game are much alike, so a few thousand games leave
// rare features poorly known: L adds L x (weight - start)^2 for each weight
// to the error, which keeps a weight the data hardly sees near its start.
// F keeps a fraction F of the lines out of the fit and reports the error on
// them, to choose L by: blocks of a thousand lines (a few dozen whole games)
// spread over the file, so that no game is on both sides. --fix NAME
// (repeated) keeps a feature's weights as they are (the names are the
// comments of the printed table).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "board/fen.h"
#include "strong/eval_tuning.h"

namespace {

struct s_options {
    const char* data = nullptr;
    int epochs = 2000;
    double rate = 1.0;  // centipawns a step at the start
    double l2 = 0;
    double hold_out = 0;
    std::vector<bool> fixed = std::vector<bool>(2 * eval_weight_count, false);
    const char* out = nullptr;
};

int usage() {
    std::fprintf(
        stderr,
        "usage: texel_tune DATA [--epochs N] [--rate R] [--l2 L] [--hold-out F] [--fix NAME]... [--out FILE]\n");
    return 2;
}

bool fix_group(const std::string& name, std::vector<bool>& fixed) {
    for (const s_weight_group& g : weight_index::groups)
        if (name == g.name) {
            for (int i = 2 * g.start; i < 2 * (g.start + g.size); ++i) fixed[static_cast<std::size_t>(i)] = true;
            return true;
        }
    std::fprintf(stderr, "texel_tune: no feature %s\n", name.c_str());
    return false;
}

bool read_options(int argc, char** argv, s_options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool has_value = i + 1 < argc;
        if (word == "--epochs" && has_value)
            o.epochs = std::atoi(argv[++i]);
        else if (word == "--rate" && has_value)
            o.rate = std::atof(argv[++i]);
        else if (word == "--l2" && has_value)
            o.l2 = std::atof(argv[++i]);
        else if (word == "--hold-out" && has_value)
            o.hold_out = std::atof(argv[++i]);
        else if (word == "--fix" && has_value) {
            if (!fix_group(argv[++i], o.fixed)) return false;
        } else if (word == "--out" && has_value)
            o.out = argv[++i];
        else if (!o.data && word[0] != '-')
            o.data = argv[i];
        else
            return false;
    }
    return o.data && o.epochs >= 0 && o.rate > 0 && o.l2 >= 0 && o.hold_out >= 0 && o.hold_out < 1;
}

// Reads the data; a line that does not parse is counted and skipped, and so
// is a position with the side to move in check, which no static evaluation
// judges.
bool read_data(const char* path, double hold_out, c_tuning_set& set, c_tuning_set& held) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "texel_tune: cannot read %s\n", path);
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    constexpr std::size_t block = 1000, blocks_per_round = 20;
    const auto held_blocks = static_cast<std::size_t>(hold_out * blocks_per_round + 0.5);
    std::string error;
    int skipped = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t semicolon = line.rfind(';');
        c_basis_stelling state;
        char* end = nullptr;
        const double result = semicolon == std::string::npos ? -1 : std::strtod(line.c_str() + semicolon + 1, &end);
        if (result < 0 || result > 1 || !read_fen(line.substr(0, semicolon), state, error)) {
            ++skipped;
            continue;
        }
        const c_stelling pos(state);
        if (pos.side_in_check()) {
            ++skipped;
            continue;
        }
        ((i / block) % blocks_per_round < held_blocks ? held : set).add(pos, result);
    }
    std::fprintf(stderr, "%zu positions, %zu held out, %d lines skipped\n", set.size(), held.size(), skipped);
    return set.size() > 0;
}

void print_weights(std::FILE* out, const t_tuning_weights& w) {
    std::fprintf(out,
                 "// The weights of the strong player's own evaluation, in the form tools/texel_tune\n"
                 "// prints them.\n#include \"strong/eval_weights.h\"\n\n// clang-format off\n"
                 "const s_weight eval_weights[eval_weight_count] = {\n");
    for (const s_weight_group& g : weight_index::groups) {
        std::fprintf(out, "    // %s\n", g.name);
        const int per_line = g.start == weight_index::piece_square ? 4 : 8;
        for (int i = 0; i < g.size; ++i) {
            const std::size_t at = 2u * static_cast<std::size_t>(g.start + i);
            std::fprintf(out, "%s{%ld, %ld},%s", i % per_line == 0 ? "    " : "", std::lround(w[at]),
                         std::lround(w[at + 1]), i % per_line == per_line - 1 || i == g.size - 1 ? "\n" : " ");
        }
    }
    std::fprintf(out, "};\n// clang-format on\n");
}

}  // namespace

int main(int argc, char** argv) {
    s_options options;
    if (!read_options(argc, argv, options)) return usage();
    c_tuning_set set, held;
    if (!read_data(options.data, options.hold_out, set, held)) return 1;
    const t_tuning_weights start = tuning_weights_from(eval_weights);
    t_tuning_weights w = start;
    const double k = set.fit_scale(w);
    std::fprintf(stderr, "K %.4f, error %.6f, held out %.6f\n", k, set.error(w, k), held.error(w, k));
    c_adam adam(options.rate);
    t_tuning_weights gradient;
    for (int epoch = 1; epoch <= options.epochs; ++epoch) {
        set.gradient(w, k, gradient);
        for (std::size_t i = 0; i < w.size(); ++i)
            gradient[i] = options.fixed[i] ? 0 : gradient[i] + 2 * options.l2 * (w[i] - start[i]);
        adam.step(w, gradient);
        if (epoch % 100 == 0 || epoch == options.epochs)
            std::fprintf(stderr, "epoch %d error %.6f, held out %.6f\n", epoch, set.error(w, k), held.error(w, k));
    }
    std::FILE* out = options.out ? std::fopen(options.out, "w") : stdout;
    if (!out) {
        std::fprintf(stderr, "texel_tune: cannot write %s\n", options.out);
        return 1;
    }
    print_weights(out, w);
    if (out != stdout) std::fclose(out);
    return 0;
}
