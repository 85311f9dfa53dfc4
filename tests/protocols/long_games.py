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

ASKED_AT = (250, 499, 500, 501, 502)
ENDINGS = ((600, "fifty", "1/2-1/2 {Fifty move rule}"), (1200, "repetition", "1/2-1/2 {Draw by repetition}"))


class Program:
    def __init__(self, program, option):
        self.process = subprocess.Popen([program, option], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.pings = 0

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def read_until(self, start):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                fail("the program ended its output")
            line = line.rstrip("\n")
            lines.append(line)
            if line.startswith(start):
                return lines

    def settled(self):
        """Every line before is done: the lines it answered meanwhile, refusals failing the run."""
        self.pings += 1
        self.send("ping %d" % self.pings)
        lines = self.read_until("pong %d" % self.pings)[:-1]
        for line in lines:
            if line.startswith(("Illegal move", "Error", "info string")):
                fail("refused: " + line)
        return lines

    def end(self):
        self.send("quit")
        if self.process.wait(timeout=30) != 0:
            fail("exit status %d" % self.process.returncode)


def fail(message):
    print("long_games: %s: %s" % (current, message))
    sys.exit(1)


def xboard_copy(program):
    copy = Program(program, "-x")
    copy.send("xboard", "protover 2")
    copy.read_until("feature done=1")
    copy.send("new", "force", "sd 2")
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
    player.end()
    referee.end()


def uci_game(program, moves):
    player, referee = Program(program, "--uci"), xboard_copy(program)
    player.send("uci", "setoption name OwnBook value false")
    player.read_until("uciok")
    asked = set(ASKED_AT) | {len(moves) - 1, len(moves)}
    for played in range(len(moves) + 1):
        if played in asked:
            player.send("position startpos moves " + " ".join(moves[:played]), "go depth 2")
            lines = player.read_until("bestmove")
            refusals = [line for line in lines if line.startswith("info string")]
            if refusals:
                fail("refused: %s" % refusals)
            check_own_move(referee, lines[-1].split()[1])
        if played < len(moves):
            referee.send("usermove " + moves[played])
            referee.settled()
    player.end()
    referee.end()


current = ""


def main():
    global current
    if len(sys.argv) != 3:
        fail("usage: long_games.py PROGRAM MAKE_LONG_GAME")
    program, maker = sys.argv[1], sys.argv[2]
    for plies, ending, result in ENDINGS:
        moves = subprocess.run([maker, str(plies), ending], check=True, capture_output=True,
                               text=True).stdout.split()
        if len(moves) != plies:
            fail("make_long_game gave %d half-moves, not %d" % (len(moves), plies))
        current = "xboard %d" % plies
        xboard_game(program, moves, result)
        print("%s: ok, %s" % (current, result))
        current = "uci %d" % plies
        uci_game(program, moves)
        print("%s: ok" % current)


if __name__ == "__main__":
    main()
