#!/usr/bin/env python3
"""Calibrating the playing levels: a ladder of matches under Debian's xboard.

Each level plays its neighbours on the ladder and Debian's fairymax, phalanx
and gnuchess, through bench/strength/xboard_match.py (xboard headless is the
judge: clocks, flags, legality) on its shared openings. The level is set
through the engine's xboard options ("Limit strength", "Elo"). All results
are then fitted together to one Elo scale (the logistic model, by maximum
likelihood), anchored on one peer's rating, and the table is printed in the
form of bench/levels/LEVELS.md.

    bench/levels/levels_ladder.py [--levels 1000,1400,1800,2100,2400]
                                  [--peers fairymax,phalanx,gnuchess] [--games N]
                                  [--minutes M] [--increment S] [--out DIR]
                                  [--fit-only] [--rename [FOLDER:]OLD=NEW]...

A peer is a Debian engine's name, or NAME=COMMAND for a peer with a command
line of its own (a handicapped one, say "phalanx_n30k=/usr/games/phalanx -n
30000"); NAME is its name in the games and the table.

--fit-only reads the games of an earlier run in DIR (default bench-out/levels)
and fits them again. --rename OLD=NEW gives a player of those games another
name before the fit: when the anchors move to settings that were already
measured under another level's name, their games count under the new name,
and a setting no level has any more keeps a name of its own. With FOLDER:
(relative to DIR) it renames only in the games under that folder, so that
ladders played on different anchors can be fitted together.

Each match is written to DIR/LEVEL-OPPONENT/; a match already there is not
played again, so a stopped ladder goes on where it was. The program is copied
with its book and tables to DIR/program first, so that a rebuild during the
ladder does not change the player. Matches against the anchor come first,
then the neighbours, then the other peers: a ladder cut short still has the
games that tie the scale to the anchor.

The levels limit depth and nodes, so their strength hardly depends on the
machine's load; the peers think on the clock and play weaker on a loaded
machine, which makes the levels look stronger against them. Run it with
nice -n 10 on a shared machine and report the load xboard_match records.
"""

import argparse
import glob
import math
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "strength"))
import xboard_match  # noqa: E402

ROOT = xboard_match.ROOT

# The anchor: Debian's Fairy-Max (package fairymax 5.0b) at 2050. Source: its
# own manual page, fairymax(6) in that package: micro-Max "has a computer
# rating of around 2050 on the CCRL rating list"; for orthodox chess Fairy-Max
# is micro-Max 4.8 with its move tables read from a file (H.G. Muller,
# http://open-aurec.com/wbforum/viewtopic.php?f=15&t=53716, where micro-Max is
# also quoted at 1940 on CCRL 40/40). Another anchor shifts every figure by
# the same amount, not the spacing.
ANCHOR_NAME = "fairymax"
ANCHOR_ELO = 2050.0
PROGRAM_FILES = ["pawnstorm", "mini_boek", "*.ed"]


def level_name(elo):
    return "level%d" % elo


def snapshot(args):
    """The program as built now, with its data, in its own folder; its command line."""
    folder = os.path.join(args.out, "program")
    os.makedirs(folder, exist_ok=True)
    for pattern in PROGRAM_FILES:
        for path in glob.glob(os.path.join(ROOT, args.build, pattern)):
            shutil.copy2(path, folder)
    return os.path.join(folder, "pawnstorm") + " -x"


def play(args, program, elo, opponent, out):
    """One match of a level against a peer or another level, games appended to out/games.pgn."""
    first_options = "Limit strength=1,Elo=%d" % elo
    command = [sys.executable, os.path.join(ROOT, "bench", "strength", "xboard_match.py"),
               "--engine", program, "--engine-name", level_name(elo),
               "--games", str(args.games), "--minutes", args.minutes, "--increment", str(args.increment),
               "--out", out, "--no-install", "--xboard-extra=-firstOptions", "--xboard-extra=" + first_options]
    if isinstance(opponent, int):
        command += ["--opponent", program, "--opponent-name", level_name(opponent),
                    "--xboard-extra=-secondOptions", "--xboard-extra=Limit strength=1,Elo=%d" % opponent]
    else:
        name, _, peer_command = opponent.partition("=")
        command += ["--opponent", peer_command or name, "--opponent-name", name]
    subprocess.run(command, cwd=ROOT, stdout=subprocess.DEVNULL, check=False)


def collect(out, renamed=None):
    games = []
    for folder, _, files in os.walk(out):
        if "games.pgn" not in files:
            continue
        found = xboard_match.read_games(os.path.join(folder, "games.pgn"))
        mapping = names_in(renamed or [], os.path.relpath(folder, out))
        for g in found:
            for side in ("White", "Black"):
                g[side] = mapping.get(g[side], g[side])
        games += found
    return games


def renames(rules):
    """[FOLDER:]OLD=NEW rules as (folder, old, new); folder "" is everywhere."""
    parsed = []
    for rule in rules:
        where, colon, pair = rule.rpartition(":")
        old, equals, new = pair.partition("=")
        if not equals or not old or not new or (colon and not where):
            raise SystemExit("--rename wants [FOLDER:]OLD=NEW, not %r" % rule)
        parsed.append((os.path.normpath(where) if where else "", old, new))
    return parsed


def names_in(renamed, folder):
    """The renames that hold in folder; every old name is read at once, so names may swap."""
    parts = folder.split(os.sep)

    def inside(where):
        return not where or parts[: len(where.split(os.sep))] == where.split(os.sep)

    return {old: new for where, old, new in renamed if inside(where)}


# Each pair that met gets this much of a drawn game besides its real games:
# a clean sweep then gives a finite figure (a bound more than a measure)
# instead of no end, and a figure with games behind it hardly moves.
PRIOR_DRAW_WEIGHT = 0.25


def with_prior(games):
    pairs = sorted({tuple(sorted((g["White"], g["Black"]))) for g in games})
    prior = [{"White": a, "Black": b, "Result": "1/2-1/2", "weight": PRIOR_DRAW_WEIGHT} for a, b in pairs]
    return games + prior


def fit(games, anchor, anchor_elo):
    """Ratings of every player by maximum likelihood, the anchor held fixed."""
    games = with_prior(games)
    players = sorted({g["White"] for g in games} | {g["Black"] for g in games})
    rating = {p: anchor_elo for p in players}
    for _ in range(2000):
        for p in players:
            if p == anchor:
                continue
            score = expected = weight = 0.0
            for g in games:
                if p not in (g["White"], g["Black"]):
                    continue
                other = g["Black"] if g["White"] == p else g["White"]
                e = 1.0 / (1.0 + 10 ** ((rating[other] - rating[p]) / 400.0))
                w = g.get("weight", 1.0)
                score += w * xboard_match.points_for(g, p)
                expected += w * e
                weight += w * e * (1 - e)
            if weight > 0:
                # A Newton step on the log-likelihood, bounded so that a clean sweep stays finite.
                step = (score - expected) / weight * 400.0 / math.log(10)
                rating[p] += max(-100.0, min(100.0, step))
    return rating


def margin(games, player, rating):
    """A 95% margin from the Fisher information of the player's games."""
    info = 0.0
    for g in games:
        if player not in (g["White"], g["Black"]):
            continue
        other = g["Black"] if g["White"] == player else g["White"]
        e = 1.0 / (1.0 + 10 ** ((rating[other] - rating[player]) / 400.0))
        info += e * (1 - e) * (math.log(10) / 400.0) ** 2
    return 1.96 / math.sqrt(info) if info > 0 else float("inf")


def table(games, levels):
    if not any(ANCHOR_NAME in (g["White"], g["Black"]) for g in games):
        return "no games against the anchor %s yet" % ANCHOR_NAME
    rating = fit(games, ANCHOR_NAME, ANCHOR_ELO)
    lines = ["| level | shown Elo | measured Elo | 95% margin | games |", "|---|---|---|---|---|"]
    for elo in levels:
        name = level_name(elo)
        n = sum(name in (g["White"], g["Black"]) for g in games)
        if n == 0 or name not in rating:
            lines.append("| %s | %d | - | - | 0 |" % (name, elo))
            continue
        m = margin(games, name, rating)
        lines.append("| %s | %d | %.0f | +-%.0f | %d |" % (name, elo, rating[name], m, n))
    for peer in sorted(p for p in rating if not p.startswith("level")):
        n = sum(peer in (g["White"], g["Black"]) for g in games)
        fixed = " (anchor)" if peer == ANCHOR_NAME else ""
        lines.append("| %s%s | - | %.0f | - | %d |" % (peer, fixed, rating[peer], n))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", default="1000,1400,1800,2100,2400")
    parser.add_argument("--peers", default="fairymax,phalanx,gnuchess")
    parser.add_argument("--games", type=int, default=4, help="games of each match")
    parser.add_argument("--minutes", default="0:30")
    parser.add_argument("--increment", type=int, default=0)
    parser.add_argument("--out", default=os.path.join(ROOT, "bench-out", "levels"))
    parser.add_argument("--build", default="build", help="the build folder the program is copied from")
    parser.add_argument("--fit-only", action="store_true")
    parser.add_argument("--rename", action="append", default=[], metavar="[FOLDER:]OLD=NEW",
                        help="a player's name in the games (under FOLDER) to fit under another")
    args = parser.parse_args()
    args.out = os.path.abspath(args.out)
    levels = [int(x) for x in args.levels.split(",")]
    peers = [p for p in args.peers.split(",") if p]
    if not args.fit_only:
        program = snapshot(args)
        pairs = [(elo, ANCHOR_NAME) for elo in levels if ANCHOR_NAME in peers]
        pairs += [(a, b) for a, b in zip(levels, levels[1:])]
        pairs += [(elo, p) for p in peers if p != ANCHOR_NAME for elo in levels]
        for elo, opponent in pairs:
            out = os.path.join(args.out, "%s-%s" % (level_name(elo), str(opponent).partition("=")[0]))
            if collect(out):
                continue
            print("match %s - %s" % (level_name(elo), opponent), flush=True)
            play(args, program, elo, opponent, out)
    print(table(collect(args.out, renames(args.rename)), levels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
