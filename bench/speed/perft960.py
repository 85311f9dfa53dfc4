#!/usr/bin/env python3
"""Chess960 perft against Debian's stockfish: our tools/perft and stockfish
(UCI_Chess960 on, "go perft N") count the same positions, and every count is
printed beside the other with a total at the end. The positions: every ninth
of the 960 start positions by its standard number (107 of them) and middle
games where castling is hardest (the king on b or g, a rook beside the king,
a king that stays on its square, castling through the other rook's square,
rights on one side only, attacked squares on the king's way).

    nice -n 10 bench/speed/perft960.py [--perft build/tools/perft] [--depth 4]
          [--stockfish /usr/games/stockfish] [--every 9]

Exit status 0 when every count is equal, 1 otherwise."""

import argparse
import subprocess
import sys

# Hand-made middle games, each with its depth; X-FEN and Shredder-FEN letters both.
MIDDLE_GAMES = [
    ("bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 4),
    ("2nnrbkr/p1qppppp/8/1ppb4/6PP/3PP3/PPP2P2/BQNNRBKR w HEhe - 1 9", 4),
    ("rkr5/pppppppp/8/8/8/8/PPPPPPPP/RKR5 w KQkq - 0 1", 4),
    ("rk5r/pppppppp/8/8/8/8/PPPPPPPP/RK5R w KQkq - 0 1", 4),
    ("r5kr/pppppppp/8/8/8/8/PPPPPPPP/R5KR w KQkq - 0 1", 4),
    ("1r4kr/8/8/8/8/8/8/1R4KR w KQkq - 0 1", 4),
    ("r2k3r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", 4),
    ("4k3/8/8/8/8/8/8/qRK4R w KQ - 0 1", 5),
    ("rk2r3/8/8/8/8/8/8/RK2R3 w AEae - 0 1", 4),
    ("2r1kr2/8/8/8/8/8/8/2R1KR2 w CFcf - 0 1", 4),
    ("1rk3r1/8/8/8/8/8/8/1RK3R1 b BGbg - 0 1", 4),
    ("4k3/8/8/8/8/8/8/1RK3R1 w B - 0 1", 5),
    ("r3k1r1/8/8/8/8/8/8/R1r1K1R1 w AG - 0 1", 4),
    ("5rkr/8/8/8/8/8/8/5RKR w HFhf - 0 1", 4),
    ("rkr5/8/2b5/8/8/8/8/RKR5 w KQkq - 0 1", 4),
    ("nrk1r3/pp6/8/8/8/8/PP4b1/NRK1R3 w BEbe - 0 1", 4),
    ("1k1r3r/8/8/3q4/8/8/8/R2K2R1 w AGh - 0 1", 4),
    ("rk4rq/8/8/8/8/8/8/RK4R1 w KQkq - 0 1", 4),
]

KNIGHTS = [(0, 1), (0, 2), (0, 3), (0, 4), (1, 2), (1, 3), (1, 4), (2, 3), (2, 4), (3, 4)]


def start_fen(number):
    """The start position by its standard number (518 is the standard one)."""
    rank = [None] * 8
    rank[2 * (number % 4) + 1] = "B"
    number //= 4
    rank[2 * (number % 4)] = "B"
    number //= 4

    def put(index, piece):
        empties = [f for f in range(8) if rank[f] is None]
        rank[empties[index]] = piece

    put(number % 6, "Q")
    number //= 6
    first, second = KNIGHTS[number]
    put(first, "N")
    put(second - 1, "N")
    put(0, "R")
    put(0, "K")
    put(0, "R")
    white = "".join(rank)
    return f"{white.lower()}/pppppppp/8/8/8/8/PPPPPPPP/{white} w KQkq - 0 1"


def ours(perft, fen, depth):
    out = subprocess.run([perft, fen, str(depth)], capture_output=True, text=True)
    if out.returncode != 0:
        return f"error: {out.stderr.strip()}"
    return int(out.stdout.split()[-1])


class Stockfish:
    def __init__(self, path):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.send("uci")
        self.wait_for("uciok")
        self.send("setoption name UCI_Chess960 value true")

    def send(self, line):
        self.proc.stdin.write(line + "\n")

    def wait_for(self, start):
        for line in self.proc.stdout:
            if line.startswith(start):
                return line.strip()
        raise RuntimeError("stockfish ended")

    def perft(self, fen, depth):
        self.send(f"position fen {fen}")
        self.send(f"go perft {depth}")
        return int(self.wait_for("Nodes searched:").split()[-1])

    def close(self):
        self.send("quit")
        self.proc.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--perft", default="build/tools/perft")
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--depth", type=int, default=4, help="depth for the start positions")
    parser.add_argument("--every", type=int, default=9, help="take every Nth start position")
    args = parser.parse_args()

    cases = [(f"start {n}", start_fen(n), args.depth) for n in range(0, 960, args.every)]
    cases += [(f"middle {i + 1}", fen, depth) for i, (fen, depth) in enumerate(MIDDLE_GAMES)]
    engine = Stockfish(args.stockfish)
    equal = 0
    for name, fen, depth in cases:
        mine, theirs = ours(args.perft, fen, depth), engine.perft(fen, depth)
        same = mine == theirs
        equal += same
        print(f"{name:10} d{depth} {'ok  ' if same else 'DIFF'} ours {mine} stockfish {theirs}  {fen}", flush=True)
    engine.close()
    print(f"total: {equal} of {len(cases)} positions equal")
    return 0 if equal == len(cases) else 1


if __name__ == "__main__":
    sys.exit(main())
