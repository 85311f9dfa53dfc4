#!/usr/bin/env python3
"""Strength through a real GUI: pawnstorm against another engine under xboard.

Debian's xboard runs the match headless (on Xvfb, with -noGUI) and is the
judge: it keeps both clocks, calls the flag, forfeits an illegal move and
checks every result claim. It is the referee of every strength match in
bench/. The games start from the short openings of openings.txt (beside this
script, shared by every strength script), each played twice with the colours
swapped. Afterwards the script prints the score, the Elo difference with its
95% margin, the time losses and illegal moves of each side, and the machine's
load during the match.

    bench/strength/xboard_match.py [--engine CMD] [--opponent NAME|CMD] [--games N]
                                   [--minutes M] [--increment S] [--moves-per-session N]
                                   [--first-opening K] [--max-moves N]
                                   [--hash MIB] [--cores N] [--out DIR] [--no-install]
                                   [--summary-only | --dry-run]

CMD is a pawnstorm command line, for example "build/pawnstorm -x" or
"build/pawnstorm -x --search strong" (default "build/pawnstorm -x"); it is
run in the program's folder, where it finds its book and tables. A command
with --uci is run through polyglot (xboard's own UCI adapter). NAME is one of
phalanx, fairymax, gnuchess, hoichess (Debian's packages); anything else is
taken as an xboard engine's command line, so another pawnstorm can be the
opponent. The packages xboard, xvfb, polyglot and the four engines are
installed with apt-get when missing (as root; --no-install skips that).

DIR (default bench-out/xboard-OPPONENT-TIME) receives games.pgn (xboard's
record of every game), xboard.debug (everything said to and by the engines),
openings.pgn and summary.txt. --max-moves N has xboard call a game still
going after N moves a draw (default 0: never). --dry-run plays nothing and
prints the openings and xboard's command line. Pondering is off; each engine
thinks only on its own time.
"""

import argparse
import math
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GAMES_DIR = "/usr/games"
PACKAGES = ["xboard", "xvfb", "xauth", "polyglot", "phalanx", "fairymax", "gnuchess", "hoichess"]

# Debian's engines as xboard starts them. GNU Chess 6 in its xboard mode
# writes nothing on a pipe until its next input line, so it never moves on its
# own clock: it plays over UCI, through polyglot.
OPPONENTS = {
    "phalanx": "phalanx",
    "fairymax": "fairymax",
    "gnuchess": "gnuchess --uci",
    "hoichess": "hoichess -x",
}

# The openings every strength match starts from (bench/strength/openings.txt).
OPENINGS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openings.txt")


def read_openings(path):
    """The lines of moves in path; blank lines and # comments are skipped."""
    with open(path) as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


OPENINGS = read_openings(OPENINGS_FILE)

# How xboard ends a game on the clock or for a bad move (the comment before
# the result in its PGN).
TIME_LOSS = re.compile(r"(White|Black) wins on time|(White|Black)'s flag fell")
ILLEGAL = re.compile(r"[Ii]llegal move|invalid move|False (win|draw|illegal-move) claim")


def install_missing(allowed):
    missing = [p for p in PACKAGES if subprocess.run(["dpkg", "-s", p], capture_output=True).returncode != 0]
    if not missing:
        return
    if not allowed or os.geteuid() != 0:
        sys.exit("missing Debian packages: %s (apt-get install them)" % " ".join(missing))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    install = ["apt-get", "install", "-y", "-qq"] + missing
    if subprocess.run(install, env=env, capture_output=True).returncode != 0:
        subprocess.run(["apt-get", "update", "-qq"], env=env, capture_output=True)
        subprocess.run(install, env=env, check=True, capture_output=True)


def engine_command(command):
    """(folder, command) with the program's path made absolute; the folder is the program's."""
    words = shlex.split(command)
    program = words[0]
    if "/" in program:
        # A relative path is taken from here, else from the project's root.
        if not os.path.isabs(program) and not os.path.exists(program):
            program = os.path.join(ROOT, program)
        program = os.path.abspath(program)
        if not os.path.exists(program):
            sys.exit("no program %s" % words[0])
    else:
        found = shutil.which(program, path=os.environ.get("PATH", "") + ":" + GAMES_DIR)
        if found is None:
            sys.exit("no program %s" % program)
        program = found
    words[0] = program
    return os.path.dirname(program), " ".join(shlex.quote(w) for w in words)


def opponent_command(name):
    if name in OPPONENTS:
        return engine_command(os.path.join(GAMES_DIR, OPPONENTS[name]))
    return engine_command(name)


def chess960_fen(number):
    """Start position NUMBER (0-959) of Chess960 by the standard numbering, as a FEN."""
    rank = [None] * 8
    number, light = divmod(number, 4)
    rank[2 * light + 1] = "B"
    number, dark = divmod(number, 4)
    rank[2 * dark] = "B"
    number, queen = divmod(number, 6)
    free = [i for i in range(8) if rank[i] is None]
    rank[free[queen]] = "Q"
    knights = [(0, 1), (0, 2), (0, 3), (0, 4), (1, 2), (1, 3), (1, 4), (2, 3), (2, 4), (3, 4)][number]
    free = [i for i in range(8) if rank[i] is None]
    for k in knights:
        rank[free[k]] = "N"
    for piece, i in zip("RKR", [i for i in range(8) if rank[i] is None]):
        rank[i] = piece
    white = "".join(rank)
    return "%s/pppppppp/8/8/8/8/PPPPPPPP/%s w KQkq - 0 1" % (white.lower(), white)


def chess960_openings(count):
    """COUNT start positions spread over the 960 (each game pair starts from one)."""
    return ['[Variant "fischerandom"]\n[SetUp "1"]\n[FEN "%s"]' % chess960_fen(n * 389 % 960) for n in range(count)]


def write_openings(path, first, chess960=False):
    """The list from opening FIRST (1-based) on, wrapping round, so a long match can be played in pieces."""
    if chess960:
        with open(path, "w") as f:
            for n, tags in enumerate(chess960_openings(first - 1 + 100)[first - 1 :], 1):
                f.write('[Event "chess960 %d"]\n[Site "?"]\n[Date "????.??.??"]\n[Round "%d"]\n' % (n, n))
                f.write('[White "?"]\n[Black "?"]\n[Result "*"]\n%s\n\n*\n\n' % tags)
        return
    start = (first - 1) % len(OPENINGS)
    with open(path, "w") as f:
        for n, moves in enumerate(OPENINGS[start:] + OPENINGS[:start], 1):
            f.write('[Event "opening %d"]\n[Site "?"]\n[Date "????.??.??"]\n[Round "%d"]\n' % (n, n))
            f.write('[White "?"]\n[Black "?"]\n[Result "*"]\n\n%s *\n\n' % moves)


def uses_uci(command):
    return "--uci" in shlex.split(command)


def xboard_arguments(args, first, second, out):
    """The command line of a match; the engine under test is xboard's first engine."""
    (first_dir, first_cmd), (second_dir, second_cmd) = first, second
    a = ["-noGUI", "-matchGames", str(args.games),
         "-fcp", first_cmd, "-fd", first_dir, "-fn", args.engine_name,
         "-scp", second_cmd, "-sd", second_dir, "-sn", args.opponent_name,
         "-tc", args.minutes, "-inc", "%g" % args.increment, "-mps", str(args.moves_per_session),
         "-xponder", "-autoCallFlag", "true", "-testLegality", "true", "-testClaims", "true",
         "-defaultHashSize", str(args.hash), "-defaultCacheSizeEGTB", "0", "-smpCores", str(args.cores),
         "-lgf", os.path.join(out, "openings.pgn"), "-lgi", "-2", "-rewindIndex", str(len(OPENINGS)),
         "-sgf", os.path.join(out, "games.pgn"),
         "-debug", "-nameOfDebugFile", os.path.join(out, "xboard.debug"), "-engineDebugOutput", "2",
         "-popupExitMessage", "false", "-popupMoveErrors", "false", "-saveSettingsOnExit", "false",
         "-matchPause", "500", "-soundProgram", "true"]
    if args.increment < 0:
        a[a.index("-inc") : a.index("-inc") + 2] = []
    if args.max_moves > 0:
        a += ["-adjudicateDrawMoves", str(args.max_moves)]
    if args.book:
        # Every game from the start position, so that the openings come from the book.
        at = a.index("-lgf")
        a[at : at + 6] = []
        a += ["-firstOptions", "BookFile=" + args.book]
    if args.chess960:
        a[a.index("-rewindIndex") : a.index("-rewindIndex") + 2] = []
        a += ["-variant", "fischerandom"]
    a += args.xboard_extra
    for flag, command in (("-fUCI", first_cmd), ("-sUCI", second_cmd)):
        if uses_uci(command):
            a.append(flag)
    return a


def read_games(path):
    """Every finished game of xboard's PGN: dicts of the tags plus 'ending', the last comment."""
    if not os.path.exists(path):
        return []
    with open(path, errors="replace") as f:
        text = f.read()
    games = []
    for chunk in re.split(r"\n(?=\[Event )", text):
        tags = dict(re.findall(r'^\[(\w+) "([^"]*)"\]', chunk, re.M))
        if "Result" not in tags or tags["Result"] == "*":
            continue
        body = re.sub(r"^\[.*\]\s*$", "", chunk, flags=re.M)
        comments = re.findall(r"\{([^}]*)\}", body)
        tags["ending"] = comments[-1].strip() if comments else ""
        moves = re.sub(r"\{[^}]*\}|\d+\.(\.\.)?|1-0|0-1|1/2-1/2|\*", " ", body).split()
        tags["plies"] = len(moves)
        games.append(tags)
    return games


def points_for(game, name):
    """The points of the side called name in one game (1, 0.5 or 0)."""
    result = game["Result"]
    if result == "1/2-1/2":
        return 0.5
    white_won = result == "1-0"
    return 1.0 if (game.get("White") == name) == white_won else 0.0


def loser(game):
    result = game["Result"]
    if result == "1-0":
        return game.get("Black")
    if result == "0-1":
        return game.get("White")
    return None


def elo(score):
    return -400.0 * math.log10(1.0 / score - 1.0)


def elo_text(points, n, per_game):
    """Elo difference and 95% margin from the score's spread over the games."""
    s = points / n
    if s <= 0 or s >= 1:
        # No spread to measure: the bound that n equal results allow, as for n
        # coin tosses all falling one way (two-sided 95%).
        edge = 0.025 ** (1.0 / n)
        if s <= 0:
            return "Elo below %+.0f (95%%)" % elo(1 - edge)
        return "Elo above %+.0f (95%%)" % elo(edge)
    variance = sum((p - s) ** 2 for p in per_game) / n
    margin = 1.96 * math.sqrt(variance / n)
    low, high = s - margin, s + margin
    if high >= 1:
        return "Elo %+.0f, at least %+.0f (95%%)" % (elo(s), elo(max(low, 1e-6)))
    if low <= 0:
        return "Elo %+.0f, at most %+.0f (95%%)" % (elo(s), elo(high))
    return "Elo %+.0f +- %.0f (95%%; range %+.0f .. %+.0f)" % (elo(s), (elo(high) - elo(low)) / 2, elo(low), elo(high))


def summary(args, games, loads, command_line):
    me, them = args.engine_name, args.opponent_name
    per_game = [points_for(g, me) for g in games]
    n = len(games)
    wins, draws = per_game.count(1.0), per_game.count(0.5)
    losses = n - wins - draws
    points = sum(per_game)
    lines = ["%s  vs  %s, %d games at %s" % (me, them, n, args.control_text)]
    lines.append("engine:   %s" % args.engine)
    lines.append("opponent: %s" % args.opponent)
    if n:
        lines.append("score: %.1f / %d (%.1f%%)  +%d =%d -%d  %s" % (points, n, 100.0 * points / n, wins, draws,
                                                                   losses, elo_text(points, n, per_game)))
    for side in (me, them):
        time_losses = sum(1 for g in games if TIME_LOSS.search(g["ending"]) and loser(g) == side)
        illegal = sum(1 for g in games if ILLEGAL.search(g["ending"]) and loser(g) == side)
        lines.append("%-20s time losses %d, illegal moves or false claims %d" % (side + ":", time_losses, illegal))
    endings = {}
    for g in games:
        key = re.sub(r"^(White|Black)\b", "side", g["ending"]) or "(none)"
        endings[key] = endings.get(key, 0) + 1
    lines.append("endings: " + ", ".join("%s %d" % (k, v) for k, v in sorted(endings.items(), key=lambda kv: -kv[1])))
    if loads:
        lines.append("machine load (1-minute average) during the match: mean %.2f, max %.2f on %d cores"
                     % (sum(loads) / len(loads), max(loads), os.cpu_count() or 0))
    lines.append("xboard " + command_line)
    return "\n".join(lines)


def dry_run_text(args, xboard_args):
    start = (args.first_opening - 1) % len(OPENINGS)
    order = OPENINGS[start:] + OPENINGS[:start]
    pairs = (args.games + 1) // 2
    lines = ["%s  vs  %s, %d games at %s" % (args.engine_name, args.opponent_name, args.games, args.control_text)]
    if args.book:
        lines.append("every game from the start position, pawnstorm's openings from " + args.book)
    elif args.chess960:
        lines += ["chess960: " + fen for fen in chess960_openings(args.first_opening - 1 + pairs)[args.first_opening - 1 :]]
    else:
        lines += ["opening %2d: %s" % (OPENINGS.index(m) + 1, m) for m in (order * pairs)[:pairs]]
    lines.append("xboard " + " ".join(shlex.quote(a) for a in xboard_args))
    return "\n".join(lines)


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def stop_group(process):
    """Ends xvfb-run and everything it started (xboard may outlive the first signal)."""
    for signal_number in (15, 9):
        try:
            os.killpg(process.pid, signal_number)
        except ProcessLookupError:
            break
        for _ in range(50):
            try:
                os.killpg(process.pid, 0)
            except ProcessLookupError:
                break
            time.sleep(0.1)
    process.wait()


def run_match(args, xboard_args, out):
    # A plain kill of this script ends the match with it.
    signal.signal(signal.SIGTERM, lambda number, frame: (_ for _ in ()).throw(KeyboardInterrupt()))
    games_pgn = os.path.join(out, "games.pgn")
    home = tempfile.mkdtemp(prefix="xboard-home-")  # xboard's settings stay out of the real home
    env = dict(os.environ, HOME=home, PATH=os.environ.get("PATH", "") + ":" + GAMES_DIR)
    xvfb = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24"]
    log = open(os.path.join(out, "xboard.out"), "w")
    process = subprocess.Popen(xvfb + [os.path.join(GAMES_DIR, "xboard")] + xboard_args, env=env, cwd=out,
                               stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    minutes = float(args.minutes.split(":")[0]) + (float(args.minutes.split(":")[1]) / 60 if ":" in args.minutes else 0)
    per_game = 2 * (minutes * 60 + max(args.increment, 0) * 150) + 60
    deadline = time.monotonic() + args.games * per_game + 120
    loads, seen = [], 0
    try:
        while process.poll() is None:
            if time.monotonic() > deadline:
                print("the match took too long: stopped", file=sys.stderr)
                stop_group(process)
                break
            time.sleep(2)
            loads.append(load_average())
            games = read_games(games_pgn)
            for g in games[seen:]:
                seen += 1
                print("game %3d  %-18s - %-18s %-7s %3d plies  {%s}" % (
                    seen, g.get("White"), g.get("Black"), g["Result"], g["plies"], g["ending"]), flush=True)
    except KeyboardInterrupt:
        stop_group(process)
        raise
    finally:
        process.wait()
        log.close()
        shutil.rmtree(home, ignore_errors=True)
    return loads


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--engine", default="build/pawnstorm -x", help="pawnstorm's command line")
    parser.add_argument("--engine-name", default=None, help="its name in the PGN (default from the command)")
    parser.add_argument("--opponent", default="fairymax", help="phalanx, fairymax, gnuchess, hoichess or a command")
    parser.add_argument("--opponent-name", default=None)
    parser.add_argument("--games", type=int, default=40)
    parser.add_argument("--minutes", default="1", help="clock of each side, minutes or min:sec (default 1)")
    parser.add_argument("--increment", type=float, default=0, help="seconds a move; -1: classical sessions")
    parser.add_argument("--first-opening", type=int, default=1, help="start the list of openings here (1-based)")
    parser.add_argument("--moves-per-session", type=int, default=0, help="with --increment -1 (default 0)")
    parser.add_argument("--max-moves", type=int, default=0, help="a game still going after N moves is drawn")
    parser.add_argument("--hash", type=int, default=64, help="MiB offered to engines with the memory feature")
    parser.add_argument("--cores", type=int, default=1, help="cores offered to engines with the smp feature")
    parser.add_argument("--out", default=None, help="folder for the PGN, debug log and summary")
    parser.add_argument("--no-install", action="store_true", help="do not apt-get missing packages")
    parser.add_argument("--book", default=None,
                        help="a Polyglot book (.bin) for pawnstorm's BookFile option; the games then start from the "
                             "start position, not from the list of openings")
    parser.add_argument("--chess960", action="store_true",
                        help="Chess960 (xboard's fischerandom): each pair of games from one of the 960 start positions")
    parser.add_argument("--xboard-extra", action="append", default=[], help="one more word for xboard's command line")
    parser.add_argument("--dry-run", action="store_true",
                        help="play nothing: print the openings and xboard's command line the match would have")
    parser.add_argument("--summary-only", action="store_true",
                        help="play nothing: the summary of the games already in DIR (a match still running)")
    args = parser.parse_args()
    if args.increment < 0 and args.moves_per_session <= 0:
        parser.error("--increment -1 needs --moves-per-session")

    if not args.summary_only and not args.dry_run:
        install_missing(not args.no_install)
    first = engine_command(args.engine)
    second = opponent_command(args.opponent)
    if args.engine_name is None:
        words = shlex.split(args.engine)
        args.engine_name = "pawnstorm " + (words[words.index("--search") + 1] if "--search" in words else "classic")
    if args.opponent_name is None:
        args.opponent_name = args.opponent if args.opponent in OPPONENTS else "opponent"
    if args.opponent_name == args.engine_name:
        args.opponent_name += " (2)"
    if args.increment >= 0:
        args.control_text = "%s min + %g s" % (args.minutes, args.increment)
    else:
        args.control_text = "%d moves in %s min" % (args.moves_per_session, args.minutes)
    label = "%s-%s" % (re.sub(r"\W+", "_", args.opponent_name), args.minutes.replace(":", "m"))
    out = os.path.abspath(args.out or os.path.join(ROOT, "bench-out", "xboard-" + label))
    if args.summary_only:
        print(summary(args, read_games(os.path.join(out, "games.pgn")), [], "(summary of %s)" % out))
        return 0
    if args.dry_run:
        print(dry_run_text(args, xboard_arguments(args, first, second, out)))
        return 0
    os.makedirs(out, exist_ok=True)
    for name in ("games.pgn", "xboard.debug"):
        if os.path.exists(os.path.join(out, name)):
            os.remove(os.path.join(out, name))
    write_openings(os.path.join(out, "openings.pgn"), args.first_opening, args.chess960)

    xboard_args = xboard_arguments(args, first, second, out)
    command_line = " ".join(shlex.quote(a) for a in xboard_args)
    loads = run_match(args, xboard_args, out)
    text = summary(args, read_games(os.path.join(out, "games.pgn")), loads, command_line)
    with open(os.path.join(out, "summary.txt"), "w") as f:
        f.write(text + "\n")
    print()
    print(text)
    print("files: " + out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
