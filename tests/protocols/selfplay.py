#!/usr/bin/env python3
"""Plays the chess program against itself over one of its protocols.

    selfplay.py xboard|uci PROGRAM [MAX_PLIES [SEARCH SEARCH [CHESS960_FEN]]]

Two copies of the program play one game, each with the search player named
(classic or strong; both classic by default), chosen through the protocol's
own option, from the start position or from the Chess960 position given
("variant fischerandom" and "setboard" over xboard, UCI_Chess960 and
"position fen" over UCI): over xboard protocol 2 each copy
is told the other's moves as "usermove", over UCI each copy gets the whole
game in "position startpos moves ..." before its "go". Each copy checks the
moves of the other, so an illegal move shows as "Illegal move", "Error" or
"info string". The run fails on such a line, on a copy that stops answering
or ends badly, and (xboard) on a game that ends without a result line or on
two different results. It prints one line: the protocol, the plies played
and how the game ended.
"""

import sys

from protocol_pipes import fail, start_uci, start_xboard

DEPTH = 3  # plies searched per move: quick, and still a game of real moves
RESULTS = ("1-0", "0-1", "1/2-1/2")


def result_in(lines):
    found = [line for line in lines if line.startswith(RESULTS)]
    return found[0] if found else None


def play_xboard(program, max_plies, searches, fen):
    start = ["variant fischerandom", "setboard " + fen] if fen else []
    engines = [start_xboard(program, "option Search=" + search, "new", *start, "sd %d" % DEPTH) for search in searches]
    # After "new" each copy plays black; "go" gives the first copy white. A
    # set-up position leaves both copies in force mode: the second one is
    # started, as xboard does, by a "go" after the first move it is told.
    engines[0].send("go")
    started = [True, fen is None]
    mover, plies, results = 0, 0, []
    while True:
        lines = engines[mover].read_until(("move ",) + RESULTS)
        # A result may follow the move itself: the ping's answer comes after it.
        lines += engines[mover].settled()
        moves = [line.split()[1] for line in lines if line.startswith("move ")]
        result = result_in(lines)
        if moves:
            plies += 1
            other = engines[1 - mover]
            other.send("usermove " + moves[0])
            if not started[1 - mover]:
                other.send("go")
                started[1 - mover] = True
            if result:
                # The other copy sees the same end on its board.
                results.append(result_in(other.settled()))
        if result:
            results.append(result)
            break
        if plies >= max_plies:
            break
        mover = 1 - mover
    for engine in engines:
        engine.quit_cleanly()
    if results and len(set(results)) != 1:
        fail("the copies disagree: %s" % results)
    return plies, results[0] if results else "no result within %d plies" % max_plies


def play_uci(program, max_plies, searches, fen):
    options = ["setoption name UCI_Chess960 value true"] if fen else []
    engines = [
        start_uci(program, "setoption name Search value " + search, *options, "ucinewgame")[0] for search in searches
    ]
    start = "fen " + fen if fen else "startpos"
    moves, ending = [], "no legal move"
    while len(moves) < max_plies:
        engine = engines[len(moves) % 2]
        engine.send("position " + start + (" moves " + " ".join(moves) if moves else ""))
        engine.send("go depth %d" % DEPTH)
        best = engine.read_until("bestmove")[-1].split()[1]
        if best == "0000":
            break
        moves.append(best)
    else:
        ending = "%d plies played" % max_plies
    for engine in engines:
        engine.quit_cleanly()
    return len(moves), ending


def main():
    if len(sys.argv) not in (3, 4, 6, 7) or sys.argv[1] not in ("xboard", "uci"):
        fail("usage: selfplay.py xboard|uci PROGRAM [MAX_PLIES [SEARCH SEARCH [CHESS960_FEN]]]")
    max_plies = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    searches = sys.argv[4:6] if len(sys.argv) >= 6 else ["classic", "classic"]
    fen = sys.argv[6] if len(sys.argv) == 7 else None
    play = play_xboard if sys.argv[1] == "xboard" else play_uci
    plies, ending = play(sys.argv[2], max_plies, searches, fen)
    print("%s, %s against %s: %d plies, %s" % (sys.argv[1], searches[0], searches[1], plies, ending))


if __name__ == "__main__":
    main()
