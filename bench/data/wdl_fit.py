#!/usr/bin/env python3
"""Fits the model UCI_ShowWDL turns an evaluation into the chances of a win,
a draw and a loss with:

    win  = 1 / (1 + exp((a - cp) / b))
    loss = 1 / (1 + exp((a + cp) / b))
    draw = 1 - win - loss,   a = a0 + a1 * t,  b = b0 + b1 * t

where t is the material on the board (pawn 1, knight and bishop 3, rook 5,
queen 9; the start position has 78) over 78, held between 10 and 78.

The data are the program's own games, the same as the review's curve
(bench/data/review_fit.py): `strong_match --record` writes each game's quiet
positions as "FEN;RESULT" lines, the result from White's side. A sample is
searched by the strong player over UCI to a fixed depth; mate scores are left
out. The endgame tables must be built beside the program (the target
endgame_tables): without them its won endings score as centipawns, not mates. a0, a1, b0 and b1 are chosen by maximum likelihood of the three results
(Nelder-Mead on the mean negative log-likelihood), and a table compares the
predicted and the real results by evaluation and by material.

    GAMES=150 NODES=3000 SEED=341 bench/data/tuning_data.sh build bench-out/review_positions.txt
    bench/data/wdl_fit.py bench-out/review_positions.txt [--build build] [--sample 3000] [--depth 6]

It runs niced and prints the four constants for src/control/win_draw_loss.h.
"""
import argparse
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from review_fit import evaluations  # noqa: E402

VALUES = {"p": 1, "n": 3, "b": 3, "r": 5, "q": 9}
MATERIAL_SCALE, LEAST_MATERIAL, GREATEST_MATERIAL = 78, 10, 78


def material(fen):
    return sum(VALUES.get(c.lower(), 0) for c in fen.split()[0])


def logistic(x):
    return 1 / (1 + math.exp(-x)) if x > -700 else 0.0


def chances(params, cp, mat):
    a0, a1, b0, b1 = params
    t = min(max(mat, LEAST_MATERIAL), GREATEST_MATERIAL) / MATERIAL_SCALE
    a, b = a0 + a1 * t, max(b0 + b1 * t, 1.0)
    win, loss = logistic((cp - a) / b), logistic((-cp - a) / b)
    return win, max(1 - win - loss, 0.0), loss


def mean_loss(params, rows):
    total = 0.0
    for cp, mat, result in rows:
        p = chances(params, cp, mat)[{1.0: 0, 0.5: 1, 0.0: 2}[result]]
        total -= math.log(min(max(p, 1e-9), 1.0))
    return total / len(rows)


def nelder_mead(f, start, step, rounds=400):
    points = [list(start)] + [[x + (step[i] if i == j else 0) for i, x in enumerate(start)] for j in range(len(start))]
    values = [f(p) for p in points]
    for _ in range(rounds):
        order = sorted(range(len(points)), key=values.__getitem__)
        points, values = [points[i] for i in order], [values[i] for i in order]
        centre = [sum(p[i] for p in points[:-1]) / (len(points) - 1) for i in range(len(start))]
        worst = points[-1]
        reflected = [c + (c - w) for c, w in zip(centre, worst)]
        fr = f(reflected)
        if fr < values[0]:
            expanded = [c + 2 * (c - w) for c, w in zip(centre, worst)]
            fe = f(expanded)
            points[-1], values[-1] = (expanded, fe) if fe < fr else (reflected, fr)
        elif fr < values[-2]:
            points[-1], values[-1] = reflected, fr
        else:
            contracted = [c + 0.5 * (w - c) for c, w in zip(centre, worst)]
            fc = f(contracted)
            if fc < values[-1]:
                points[-1], values[-1] = contracted, fc
            else:
                points = [points[0]] + [[b + 0.5 * (x - b) for b, x in zip(points[0], p)] for p in points[1:]]
                values = [values[0]] + [f(p) for p in points[1:]]
    best = min(range(len(points)), key=values.__getitem__)
    return points[best], values[best]


def table(title, rows, params, key, edges):
    print(f"\n{title:>16} {'positions':>9}   real W/D/L          model W/D/L")
    for low, high in zip(edges, edges[1:]):
        bucket = [r for r in rows if low <= key(r) < high]
        if not bucket:
            continue
        real = [sum(1 for r in bucket if r[2] == v) / len(bucket) for v in (1.0, 0.5, 0.0)]
        model = [sum(chances(params, r[0], r[1])[i] for r in bucket) / len(bucket) for i in range(3)]
        print(f"{low:>7} .. {high:<6} {len(bucket):>9}   " + " ".join(f"{x:.3f}" for x in real) + "   " +
              " ".join(f"{x:.3f}" for x in model))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data")
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--sample", type=int, default=3000)
    parser.add_argument("--depth", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    with open(args.data) as f:
        lines = [line.strip().split(";") for line in f if ";" in line]
    random.Random(args.seed).shuffle(lines)
    lines = lines[: args.sample]
    program = os.path.join(args.build, "pawnstorm")
    scores = evaluations(program, [fen for fen, _ in lines], args.depth)
    rows = [(cp, material(fen), float(result)) for (fen, result), cp in zip(lines, scores) if cp is not None]
    params, loss = nelder_mead(lambda p: mean_loss(p, rows), [100.0, 0.0, 100.0, 0.0], [50.0, 50.0, 50.0, 50.0])
    # The same without the material (a1 = b1 = 0), to tell what it adds.
    flat, flat_loss = nelder_mead(lambda p: mean_loss([p[0], 0.0, p[1], 0.0], rows), [100.0, 100.0], [50.0, 50.0])
    frequencies = [sum(1 for r in rows if r[2] == v) / len(rows) for v in (1.0, 0.5, 0.0)]
    constant = -sum(f * math.log(f) for f in frequencies if f > 0)
    print(f"{len(rows)} positions of {len(lines)} sampled (mates left out), depth {args.depth}")
    print("results W/D/L: " + " ".join(f"{f:.3f}" for f in frequencies))
    print(f"a0 = {params[0]:.1f}, a1 = {params[1]:.1f}, b0 = {params[2]:.1f}, b1 = {params[3]:.1f}")
    print(f"mean negative log-likelihood {loss:.4f} (the constant frequencies: {constant:.4f})")
    print(f"without the material: a = {flat[0]:.1f}, b = {flat[1]:.1f}, mean negative log-likelihood {flat_loss:.4f}")
    table("evaluation", rows, params, lambda r: r[0], [-10000, -600, -300, -150, -75, -25, 25, 75, 150, 300, 600, 10000])
    table("material", rows, params, lambda r: r[1], [0, 20, 35, 50, 65, 79])


if __name__ == "__main__":
    main()
