#!/usr/bin/env python3
"""Fits the logistic model a game review turns evaluations into expected
scores with: P(White scores) = 1 / (1 + exp(-cp / SCALE)).

The data are the program's own games: `build/tools/strong_match --record`
(as bench/data/tuning_data.sh runs it) writes each game's quiet positions as
"FEN;RESULT" lines, the result from White's side. A sample of the positions
is searched by the strong player over UCI to a fixed depth (the review's
search sees what such a search sees); mate scores are left out. SCALE is
chosen by maximum likelihood (the mean cross-entropy of the results, a draw
counting half a win), and a table compares the predicted and the real
scores by evaluation.

    bench/data/tuning_data.sh build bench-out/review_positions.txt   # GAMES=150 NODES=3000 SEED=341
    bench/data/review_fit.py bench-out/review_positions.txt [--build build] [--sample 3000] [--depth 6]

It runs niced and prints SCALE for src/control/expected_score.h.
"""
import argparse
import math
import os
import random
import subprocess


def evaluations(program, fens, depth):
    """The strong player's score of each FEN from White's side; None for a mate."""
    engine = subprocess.Popen(["nice", "-n", "10", program, "--uci", "--search", "strong"],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    engine.stdin.write("uci\nsetoption name OwnBook value false\nisready\n")
    for line in engine.stdout:
        if line.startswith("readyok"):
            break
    for fen in fens:
        engine.stdin.write(f"position fen {fen}\ngo depth {depth}\n")
        score = None
        for line in engine.stdout:
            words = line.split()
            if "score" in words:
                kind, value = words[words.index("score") + 1: words.index("score") + 3]
                score = int(value) if kind == "cp" else None
            if words and words[0] == "bestmove":
                break
        white_to_move = fen.split()[1] == "w"
        yield None if score is None else (score if white_to_move else -score)
    engine.stdin.write("quit\n")
    engine.wait()


def cross_entropy(pairs, scale):
    total = 0.0
    for cp, result in pairs:
        p = min(max(1 / (1 + math.exp(-cp / scale)), 1e-9), 1 - 1e-9)
        total -= result * math.log(p) + (1 - result) * math.log(1 - p)
    return total / len(pairs)


def fit_scale(pairs, low=20.0, high=3000.0):
    """Golden-section search of the scale with the least cross-entropy."""
    ratio = (math.sqrt(5) - 1) / 2
    for _ in range(80):
        a, b = high - ratio * (high - low), low + ratio * (high - low)
        if cross_entropy(pairs, a) < cross_entropy(pairs, b):
            high = b
        else:
            low = a
    return (low + high) / 2


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data")
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--sample", type=int, default=3000)
    parser.add_argument("--depth", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    with open(args.data) as f:
        rows = [line.strip().split(";") for line in f if ";" in line]
    random.Random(args.seed).shuffle(rows)
    rows = rows[: args.sample]
    program = os.path.join(args.build, "pawnstorm")
    scores = evaluations(program, [fen for fen, _ in rows], args.depth)
    pairs = [(cp, float(result)) for (_, result), cp in zip(rows, scores) if cp is not None]
    scale = fit_scale(pairs)
    print(f"{len(pairs)} positions of {len(rows)} sampled (mates left out), depth {args.depth}")
    print(f"SCALE = {scale:.0f} centipawns; mean cross-entropy {cross_entropy(pairs, scale):.4f} "
          f"(a constant 0.5: {math.log(2):.4f})")
    print(f"{'evaluation':>16} {'positions':>9} {'real':>6} {'model':>6}")
    edges = [-10000, -600, -300, -150, -75, -25, 25, 75, 150, 300, 600, 10000]
    for low, high in zip(edges, edges[1:]):
        bucket = [(cp, r) for cp, r in pairs if low <= cp < high]
        if not bucket:
            continue
        real = sum(r for _, r in bucket) / len(bucket)
        model = sum(1 / (1 + math.exp(-cp / scale)) for cp, _ in bucket) / len(bucket)
        print(f"{low:>7} .. {high:<6} {len(bucket):>9} {real:>6.3f} {model:>6.3f}")


if __name__ == "__main__":
    main()
