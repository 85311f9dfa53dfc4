#!/usr/bin/env python3
"""What thinking on the opponent's time is worth, through the benchmark's GUI.

Two matches under Debian's xboard (bench/strength/xboard_match.py, headless,
pondering switched on for both engines with xboard's -ponder):

  self       pawnstorm against itself with pondering refused (a wrapper turns
             the GUI's "hard" into "easy"), at 10 s + 0.1 s a side;
  fairymax   pawnstorm against Fairy-Max, both pondering, at 10 s a side.

For each it prints xboard_match's score with its 95% margin, and the ponder
hit rate of pawnstorm read from xboard's debug log: after a move the program
found by searching (its thinking lines give a reply), the opponent's move is
a hit when the program's next line is no new first iteration (the ponder
search went on) and a miss when a new search starts at depth 1.

    bench/strength/ponder_strength.py [--games N] [--match self|fairymax|both]
                                      [--program PATH] [--out DIR] [--hit-rate-only]

Runs at nice 10. --hit-rate-only reads the logs of matches already in DIR
(also while they run) and prints the hit rates and the scores so far.
"""

import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MATCH = os.path.join(ROOT, "bench", "strength", "xboard_match.py")

# The wrapper that refuses pondering: the same program, "hard" read as "easy".
NO_PONDER = """#!/bin/sh
sed -u 's/^hard$/easy/' | exec "%s" -x "$@"
"""

THINKING = re.compile(r"^\s*\d+\s+-?\d+\s+\d+\s+\d+\s")


def match_arguments(kind, program, games, out):
    common = ["--engine", program + " -x", "--engine-name", "pawnstorm ponder", "--games", str(games),
              "--minutes", "0:10", "--no-install", "--xboard-extra=-ponder", "--out", out]
    if kind == "self":
        wrapper = os.path.join(out, "no_ponder.sh")
        os.makedirs(out, exist_ok=True)
        with open(wrapper, "w") as f:
            f.write(NO_PONDER % program)
        os.chmod(wrapper, 0o755)
        # The program learns the fractional increment from the clock reports.
        return common + ["--opponent", wrapper, "--opponent-name", "pawnstorm no ponder", "--increment", "0.1"]
    return common + ["--opponent", "fairymax", "--increment", "0"]


def hit_rate(debug_path):
    """(hits, ponder chances) of the first engine, read from xboard's debug log."""
    hits = chances = 0
    replied = False  # the last move came from a search that named a reply
    waiting = False  # the opponent's move came; the next line tells hit from miss
    with open(debug_path, errors="replace") as log:
        for raw in log:
            m = re.match(r"^\d+ ([<>])first : (.*)$", raw.rstrip("\n"))
            if not m:
                continue
            direction, text = m.groups()
            if direction == ">":
                if text.startswith("usermove") and replied:
                    waiting = True
                if text.startswith(("new", "force", "result", "setboard")):
                    replied = waiting = False
                continue
            thinking = THINKING.match(text)
            if waiting and (thinking or text.startswith("move ")):
                chances += 1
                if not (thinking and text.split()[0] == "1"):
                    hits += 1
                waiting = False
            if thinking:
                replied = len(text.split()) >= 6  # depth, score, time, nodes, move, reply
            elif text.startswith("move "):
                pass
    return hits, chances


def report(kind, program, out):
    debug = os.path.join(out, "xboard.debug")
    if not os.path.exists(debug):
        print("%s: no log in %s" % (kind, out))
        return
    args = [sys.executable, MATCH, "--summary-only"] + match_arguments(kind, program, 0, out)
    print(subprocess.run(args, capture_output=True, text=True).stdout.rstrip())
    hits, chances = hit_rate(debug)
    rate = 100.0 * hits / chances if chances else 0.0
    print("ponder hit rate of pawnstorm: %d of %d (%.1f%%)" % (hits, chances, rate))
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--games", type=int, default=200)
    parser.add_argument("--match", choices=("self", "fairymax", "both"), default="both")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "pawnstorm"))
    parser.add_argument("--out", default=os.path.join(ROOT, "bench-out"))
    parser.add_argument("--hit-rate-only", action="store_true")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    kinds = ("self", "fairymax") if args.match == "both" else (args.match,)
    for kind in kinds:
        out = os.path.join(os.path.abspath(args.out), "ponder-" + kind)
        if not args.hit_rate_only:
            command = ["nice", "-n", "10", sys.executable, MATCH] + match_arguments(kind, program, args.games, out)
            subprocess.run(command, stdout=subprocess.DEVNULL)
        report(kind, program, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
