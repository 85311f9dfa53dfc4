#!/usr/bin/env python3
"""Games longer than the program's 500-half-move record, over both protocols.

    long_games.py PROGRAM MAKE_LONG_GAME

make_long_game writes a legal game of 600 half-moves that the fifty-move rule
ends at its last move, and one of 1,200 that a third repetition ends there.
Each is played into the program over xboard protocol 2 and over UCI:

- xboard: every move goes in as "usermove"; none may be refused, no result
  may come before the last move, and the last move must bring the right one.
- UCI: "position startpos moves ..." with the game so far; none may be
  refused.

At half-moves 250, 499, 500, 501, 502 and the last but one, the program is
asked for a move of its own ("go"); a second copy of the program, following
the game in force mode, must take that move as legal for the side to move.
"""

import subprocess
import sys

import protocol_pipes
from protocol_pipes import fail, start_uci, start_xboard

ASKED_AT = (250, 499, 500, 501, 502)
ENDINGS = ((600, "fifty", "1/2-1/2 {Fifty move rule}"), (1200, "repetition", "1/2-1/2 {Draw by repetition}"))


def xboard_copy(program):
    copy = start_xboard(program, "new", "force", "sd 2")
    copy.settled()
    return copy


def check_own_move(referee, move):
    """The referee takes the move as legal for the side to move, then takes it back."""
    referee.send("usermove " + move)
    referee.settled()
    referee.send("undo")
    referee.settled()


def xboard_game(program, moves, expected_result):
    player, referee = xboard_copy(program), xboard_copy(program)
    asked = set(ASKED_AT) | {len(moves) - 1}
    for played, move in enumerate(moves):
        if played in asked:
            player.send("go")
            own = [line for line in player.read_until("move ") if line.startswith("move ")][0].split()[1]
            check_own_move(referee, own)
            player.send("force", "undo")
            player.settled()
        player.send("usermove " + move)
        referee.send("usermove " + move)
        results = [line for line in player.settled() + referee.settled() if line.startswith(("1-0", "0-1", "1/2"))]
        if played + 1 < len(moves) and results:
            fail("a result after %d half-moves: %s" % (played + 1, results))
    if results != [expected_result] * 2:
        fail("at the end %s, not %s" % (results, expected_result))
    player.quit_cleanly()
    referee.quit_cleanly()


def uci_game(program, moves):
    player, _ = start_uci(program, "setoption name OwnBook value false")
    referee = xboard_copy(program)
    asked = set(ASKED_AT) | {len(moves) - 1, len(moves)}
    for played in range(len(moves) + 1):
        if played in asked:
            player.send("position startpos moves " + " ".join(moves[:played]), "go depth 2")
            lines = player.read_until("bestmove")
            check_own_move(referee, lines[-1].split()[1])
        if played < len(moves):
            referee.send("usermove " + moves[played])
            referee.settled()
    player.quit_cleanly()
    referee.quit_cleanly()


def main():
    if len(sys.argv) != 3:
        fail("usage: long_games.py PROGRAM MAKE_LONG_GAME")
    program, maker = sys.argv[1], sys.argv[2]
    for plies, ending, result in ENDINGS:
        moves = subprocess.run([maker, str(plies), ending], check=True, capture_output=True,
                               text=True).stdout.split()
        if len(moves) != plies:
            fail("make_long_game gave %d half-moves, not %d" % (len(moves), plies))
        protocol_pipes.case = "xboard %d" % plies
        xboard_game(program, moves, result)
        print("%s: ok, %s" % (protocol_pipes.case, result))
        protocol_pipes.case = "uci %d" % plies
        uci_game(program, moves)
        print("%s: ok" % protocol_pipes.case)


if __name__ == "__main__":
    main()
