#!/usr/bin/env python3
"""The measuring scripts of bench/ still start, and their matches start right.

    bench_scripts.py PROGRAM

No match is played and nothing is timed. Every command of bench/README.md
names a script that is there, every Python script answers --help (a moved
script that lost a path or an import fails here) and every shell script
parses. The openings every match starts from are read back by the
program's benchmark mode, whose reader refuses an illegal move: each is a
game the program can play, from any first opening. A dry run of the referee
shows the openings in the order the match plays them and hands xboard the
clock and the draw limit it was given.
"""

import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BENCH = os.path.join(ROOT, "bench")
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(BENCH, "strength"))
import xboard_match  # noqa: E402

ENV = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)


def run(command):
    return subprocess.run(command, capture_output=True, text=True, env=ENV, timeout=60)


def scripts(ending):
    found = []
    for folder, _, files in os.walk(BENCH):
        found += [os.path.join(folder, f) for f in files if f.endswith(ending)]
    return sorted(found)


def every_script_starts():
    python, shell = scripts(".py"), scripts(".sh")
    # Each script bench/README.md sends a reader to is there to run.
    with open(os.path.join(BENCH, "README.md")) as f:
        named = set(re.findall(r"`[^`]*?(bench/\w+/\w+\.(?:py|sh))\b", f.read()))
    check(len(named) >= 10, "bench/README.md gives commands (%d)" % len(named))
    for path in sorted(named):
        check(os.access(os.path.join(ROOT, path), os.X_OK), "bench/README.md names %s, a program" % path)
    for script in python:
        answer = run([sys.executable, script, "--help"])
        check(answer.returncode == 0 and "usage" in answer.stdout, "%s --help: %s" % (script, answer.stderr))
    for script in shell:
        answer = run(["bash", "-n", script])
        check(answer.returncode == 0, "bash -n %s: %s" % (script, answer.stderr))
    # The shell scripts that pass options on to the referee answer --help before they build.
    for name in ("strength.sh", "strong_threads.sh"):
        script = os.path.join(BENCH, "strength", name)
        answer = run([script, "--help"])
        check(answer.returncode == 0 and "bench/strength/" + name in answer.stdout, name + " --help")


def openings_are_games(program):
    count = len(xboard_match.OPENINGS)
    check(count >= 10, "openings.txt holds the openings (%d)" % count)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "openings.pgn")
        # From the first, from the last, and one past the end, which wraps round to the first.
        for first, expected_first in ((1, 1), (count, count), (count + 1, 1)):
            xboard_match.write_openings(path, first)
            answer = run([program, path])
            check(answer.returncode == 0 and re.search(r"^game\s+%d$" % count, answer.stdout, re.M),
                  "the program reads every opening from opening %d: %s" % (first, answer.stdout[-300:]))
            with open(path) as f:
                check(xboard_match.OPENINGS[expected_first - 1] in f.read().split("\n\n")[1],
                      "opening %d starts the list written from %d" % (expected_first, first))


def dry_run_shows_the_match(program):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "out")
        command = [sys.executable, os.path.join(BENCH, "strength", "xboard_match.py"), "--dry-run",
                   "--engine", program + " -x", "--opponent", program + " -x", "--games", "5",
                   "--first-opening", "20", "--increment", "0.5", "--max-moves", "150", "--out", out]
        answer = run(command)
        lines = answer.stdout.splitlines()
        check(answer.returncode == 0, "xboard_match --dry-run: " + answer.stderr)
        openings = [line.split(":")[0] for line in lines if line.startswith("opening")]
        check(openings == ["opening 20", "opening  1", "opening  2"], "three pairs from opening 20: %s" % openings)
        xboard = next((line.split() for line in lines if line.startswith("xboard ")), [])
        for flag, value in (("-inc", "0.5"), ("-adjudicateDrawMoves", "150"), ("-matchGames", "5"), ("-lgi", "-2"),
                            ("-rewindIndex", str(len(xboard_match.OPENINGS)))):
            check(flag in xboard and xboard[xboard.index(flag) + 1] == value, "xboard is given %s %s" % (flag, value))
        check(not os.path.exists(out), "a dry run writes nothing")
        # With a Polyglot book: no list of openings, the book as pawnstorm's option.
        answer = run(command + ["--book", "/books/book.bin"])
        xboard = next((line.split() for line in answer.stdout.splitlines() if line.startswith("xboard ")), [])
        check("-lgf" not in xboard and "-rewindIndex" not in xboard, "no openings with a book: %s" % xboard)
        check(xboard[-2:] == ["-firstOptions", "BookFile=/books/book.bin"], "the book as an option: %s" % xboard)


def main():
    program = os.path.abspath(sys.argv[1])
    every_script_starts()
    openings_are_games(program)
    dry_run_shows_the_match(program)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
