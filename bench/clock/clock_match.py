#!/usr/bin/env python3
"""Clock benchmark: a small xboard GUI of our own.

Plays pawnstorm against itself (or against any xboard engine given with
--opponent) under four time controls, keeps both clocks, sends level/st,
time/otim and the moves, flags a side whose clock runs out, and has every
move checked for legality by a referee: our own program in force mode, which
answers an illegal move with an error line and reports mate and stalemate.

    bench/clock/clock_match.py [--games N] [--controls 10s,40/10s,3+1,st1]
                               [--engine CMD] [--opponent CMD] [--max-plies N]
                               [--build DIR] [--gui-delay MS] [--seed N] [--verbose]
    bench/clock/clock_match.py --move-now N

CMD is a shell command started in the build folder (default: ./pawnstorm -x;
--build names another folder holding pawnstorm, mini_boek and the tables).
A game that reaches --max-plies half-moves is adjudicated a draw: the referee
knows no draw rules beyond stalemate. At the end it prints, per control, the
games, time losses, illegal moves, the longest move and the smallest clock
seen after a move. Under "st" a move more than 5% over the time is a time
loss, and the moves over the time at all are counted. --gui-delay charges
each move its thinking time plus MS milliseconds, give or take 15% at
random, as a real GUI does for its own work; the engines see it only on
their clocks. With --move-now it only measures how soon "?" brings the move
of a search far from its limit.
"""

import argparse
import os
import random
import select
import shlex
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build")  # --build changes it

# name: (level command or st, base seconds, moves per session, increment seconds, fixed seconds a move)
# Under a fixed time a move is counted late when it takes longer than the
# time, and flagged when it takes more than 5% longer.
FIXED_TOLERANCE = 1.05
CONTROLS = {
    "10s": ("level 0 0:10 0", 10.0, 0, 0.0, None),
    "40/10s": ("level 40 0:10 0", 10.0, 40, 0.0, None),
    "3+1": ("level 0 0:03 1", 3.0, 0, 1.0, None),
    "st1": ("st 1", None, 0, 0.0, 1.0),
}
RESULTS = ("1-0", "0-1", "1/2-1/2")
DELAY_JITTER = 0.15  # the charged delay varies this much either way


class Engine:
    """One xboard engine process, read line by line without blocking."""

    def __init__(self, command, name):
        self.name = name
        self.process = subprocess.Popen(
            command, shell=True, cwd=BUILD, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, bufsize=0)
        self.buffer = b""
        self.pings = 0
        self.playing = False  # not in force mode: it answers the opponent's moves itself

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines).encode())
        self.process.stdin.flush()

    def read_line(self, deadline):
        """The next line, or None when the deadline (monotonic seconds) passes first."""
        while b"\n" not in self.buffer:
            wait = deadline - time.monotonic()
            if wait <= 0:
                return None
            ready, _, _ = select.select([self.process.stdout], [], [], wait)
            if not ready:
                return None
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise EOFError(self.name + " ended")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace").rstrip("\r")

    def sync(self, timeout=30.0):
        """Sends ping and returns the lines that came before the pong."""
        self.pings += 1
        self.send("ping %d" % self.pings)
        lines = []
        deadline = time.monotonic() + timeout
        while True:
            line = self.read_line(deadline)
            if line is None:
                raise TimeoutError(self.name + " gave no pong")
            if line.strip() == "pong %d" % self.pings:
                return lines
            lines.append(line)

    def quit(self):
        try:
            self.send("quit")
            self.process.wait(timeout=5)
        except Exception:
            self.process.kill()


class Referee(Engine):
    """Our program in force mode: says whether a move is legal and when the game ends."""

    def new_game(self):
        self.send("new", "force")
        self.sync()

    def play(self, move):
        """(legal, result or None) for a move in coordinate form."""
        self.send(move)
        lines = self.sync()
        legal = not any(line.startswith("Error") for line in lines)
        result = next((line.split()[0] for line in lines if line.split() and line.split()[0] in RESULTS), None)
        return legal, result


class Clock:
    def __init__(self, control):
        _, self.base, self.session, self.increment, self.fixed = control
        self.left = self.base
        self.moves = 0

    def after_move(self, used):
        """Books a move; returns the clock it left, before increment or a new session."""
        self.moves += 1
        if self.fixed is not None:
            return None
        self.left -= used
        left = self.left
        if self.left >= 0:
            self.left += self.increment
            if self.session and self.moves % self.session == 0:
                self.left += self.base
        return left

    def out_of_time(self, used):
        """After after_move: the flag fell during the move."""
        if self.fixed is not None:
            return used > self.fixed * FIXED_TOLERANCE
        return self.left < 0


def charged_delay(delay):
    """Seconds the GUI adds to a move for its own work."""
    return delay * random.uniform(1 - DELAY_JITTER, 1 + DELAY_JITTER) if delay > 0 else 0.0


def play_game(engines, referee, control, max_plies, stats, delay):
    """Plays one game; engines[0] has white. Returns a result text."""
    level = control[0]
    clocks = [Clock(control), Clock(control)]
    for engine in engines:
        engine.send("new", "force", level)
        engine.playing = False
        engine.sync()
    referee.new_game()
    last_move = None
    for ply in range(max_plies):
        side = ply % 2
        engine = engines[side]
        lines = []
        if clocks[side].fixed is None:
            lines += ["time %d" % max(0, int(clocks[side].left * 100)),
                      "otim %d" % max(0, int(clocks[1 - side].left * 100))]
        if last_move is not None:
            lines.append(last_move)
        if not engine.playing:
            lines.append("go")
            engine.playing = True
        engine.send(*lines)
        started = time.monotonic()
        allowed = clocks[side].fixed if clocks[side].fixed is not None else clocks[side].left
        deadline = started + allowed + 0.5  # past the flag: the loss is certain, stop waiting
        move = None
        while move is None:
            line = engine.read_line(deadline)
            if line is None:
                break
            words = line.split()
            if len(words) >= 2 and words[0] == "move":
                move = words[1]
        used = time.monotonic() - started + charged_delay(delay)
        stats["longest"] = max(stats["longest"], used)
        if clocks[side].fixed is not None and used > clocks[side].fixed:
            stats["late"] += 1
        left = clocks[side].after_move(used)
        if move is None or clocks[side].out_of_time(used):
            stats["time_losses"] += 1
            stats["losers"].append("%s ply %d used %.3f s" % (engine.name, ply, used))
            finish(engines, "0-1" if side == 0 else "1-0")
            return "time"
        if left is not None:
            stats["smallest_clock"] = min(stats["smallest_clock"], left)
        if stats["verbose"]:
            print("  ply %3d %-8s %-6s %.3f s, clock %s" % (ply, engine.name, move, used,
                                                          "-" if left is None else "%.2f s" % left))
        stats["moves"] += 1
        stats["total_used"] += used
        legal, result = referee.play(move)
        if not legal:
            stats["illegal"] += 1
            stats["losers"].append("%s ply %d illegal %s" % (engine.name, ply, move))
            finish(engines, "0-1" if side == 0 else "1-0")
            return "illegal"
        if result is not None:
            finish(engines, result)
            return result
        last_move = move
    finish(engines, "1/2-1/2")
    return "adjudicated"


def finish(engines, result):
    for engine in engines:
        engine.send("result %s {clock_match}" % result)
        engine.playing = False
        engine.sync()


def measure_move_now(command, times):
    """Seconds from "?" to the move, with the search far from any limit ("st 1000")."""
    engine = Engine(command, "engine")
    engine.send("xboard", "new", "st 1000", "force", "a2a3", "h7h6", "h2h3", "a7a6")  # out of the book
    engine.sync()
    waits = []
    for _ in range(times):
        engine.send("go")
        time.sleep(0.3)
        asked = time.monotonic()
        engine.send("?")
        line = engine.read_line(asked + 30)
        if line is None or not line.startswith("move"):
            raise RuntimeError("no move after ?: %r" % line)
        waits.append(time.monotonic() - asked)
        engine.send("force")
        engine.sync()
    engine.quit()
    return waits


def main():
    global BUILD
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--controls", default=",".join(CONTROLS))
    parser.add_argument("--engine", default="./pawnstorm -x")
    parser.add_argument("--opponent", default=None, help="another xboard engine (default: the engine itself)")
    parser.add_argument("--max-plies", type=int, default=160)
    parser.add_argument("--build", default=BUILD, help="folder of the program, its book and tables")
    parser.add_argument("--move-now", type=int, default=0, metavar="N",
                        help="only measure N times how soon \"?\" brings the move")
    parser.add_argument("--gui-delay", type=float, default=0.0, metavar="MS",
                        help="milliseconds the GUI charges each move besides the thinking")
    parser.add_argument("--seed", type=int, default=None, help="seed of the delay's jitter")
    parser.add_argument("--verbose", action="store_true", help="print every move with its time")
    args = parser.parse_args()
    random.seed(args.seed)
    delay = args.gui_delay / 1000.0
    BUILD = os.path.abspath(args.build)
    if args.move_now:
        waits = measure_move_now(args.engine, args.move_now)
        print("move after ?: longest %.3f s, mean %.3f s over %d" % (max(waits), sum(waits) / len(waits), len(waits)))
        return 0

    referee = Referee("./pawnstorm -x", "referee")
    summary = []
    for name in args.controls.split(","):
        control = CONTROLS[name]
        stats = {"games": 0, "time_losses": 0, "late": 0, "moves": 0, "illegal": 0, "longest": 0.0, "total_used": 0.0,
                 "smallest_clock": float("inf"),
                 "losers": [], "outcomes": {}, "verbose": args.verbose}
        engines = [Engine(args.engine, "engine"), Engine(args.opponent or args.engine, "opponent")]
        for engine in engines:
            engine.send("xboard", "protover 2")
            engine.sync()
        for game in range(args.games):
            pair = engines if game % 2 == 0 else engines[::-1]
            outcome = play_game(pair, referee, control, args.max_plies, stats, delay)
            stats["games"] += 1
            stats["outcomes"][outcome] = stats["outcomes"].get(outcome, 0) + 1
            print("%-6s game %2d (%s white): %s" % (name, game + 1, pair[0].name, outcome), flush=True)
        for engine in engines:
            engine.quit()
        summary.append((name, stats))
    referee.quit()

    print()
    print("GUI delay %.0f ms a move (+-%.0f%%)" % (args.gui_delay, DELAY_JITTER * 100))
    print("%-7s %5s %11s %8s %12s %12s %14s" % ("control", "games", "time losses", "illegal", "mean move",
                                                "longest move", "smallest clock"))
    for name, s in summary:
        smallest = "-" if s["smallest_clock"] == float("inf") else "%.2f s" % s["smallest_clock"]
        mean = s["total_used"] / s["moves"] if s["moves"] else 0.0
        print("%-7s %5d %11d %8d %10.3f s %10.3f s %14s" % (name, s["games"], s["time_losses"], s["illegal"],
                                                           mean, s["longest"], smallest))
        if s["late"]:
            print("        %d of %d moves took longer than the fixed time" % (s["late"], s["moves"]))
        for loser in s["losers"]:
            print("        " + loser)
        print("        outcomes: " + ", ".join("%s %d" % kv for kv in sorted(s["outcomes"].items())))
    failed = any(s["time_losses"] or s["illegal"] for _, s in summary)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
