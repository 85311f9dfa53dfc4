"""The program over real pipes, as the protocol scripts talk to it.

A Program is one copy of the program started with a protocol's option; a
thread reads its lines with the time each came, so that a script can wait
for an answer with a limit, measure how soon it came, or check that nothing
came. start_uci and start_xboard start a copy and bring it to the point where
it has answered its protocol's greeting. fail ends the script with a line that
names the script and the case it was running; run_cases runs the cases asked
for on the command line.
"""

import os
import queue
import subprocess
import sys
import threading
import time

PATIENCE = 10.0  # seconds before a missing answer fails the case
GAME_PATIENCE = 30.0  # seconds for a copy that has played a game to end after quit
REFUSALS = ("Illegal move", "Error", "info string")  # the lines that say an input was refused

script = os.path.splitext(os.path.basename(sys.argv[0]))[0]
case = ""  # the case running, for the failure line


def fail(message):
    print("%s: %s" % (": ".join(part for part in (script, case) if part), message))
    sys.exit(1)


def check_accepted(lines):
    for line in lines:
        if line.startswith(REFUSALS):
            fail("refused: " + line)


class Program:
    slowest = 0.0  # the longest wait for an answer, over every copy

    def __init__(self, program, option, keep_sigpipe_ignored=False):
        self.process = subprocess.Popen([program, option], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1, restore_signals=not keep_sigpipe_ignored)
        self.lines = queue.Queue()
        self.pings = 0
        # A program whose output is to be closed is read by the script, never by a thread that would hold the pipe.
        if not keep_sigpipe_ignored:
            threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put((time.monotonic(), line.rstrip("\n")))
        self.lines.put((time.monotonic(), None))

    def send(self, *lines):
        """Sends the lines; returns the time they went."""
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()
        return time.monotonic()

    def expect(self, start, patience=PATIENCE, count=1, refused=()):
        """The lines up to the count-th that begins with start, and the time it came.

        Fails when they do not all come within patience seconds (None: waits
        as long as it takes) or when a line begins with one of refused."""
        begin = time.monotonic()
        seen = []
        while count > 0:
            try:
                wait = None if patience is None else max(0.0, begin + patience - time.monotonic())
                at, line = self.lines.get(timeout=wait)
            except queue.Empty:
                fail("no '%s' within %g s (%d missing) after %s" % (start, patience, count, seen[-3:]))
            if line is None:
                fail("the output ended before '%s'" % start)
            if line.startswith(refused):
                fail("refused: " + line)
            seen.append(line)
            if line.startswith(start):
                count -= 1
        Program.slowest = max(Program.slowest, time.monotonic() - begin)
        return seen, at

    def read_until(self, start):
        """The lines up to the first that begins with start, however long it thinks; a refusal fails the run."""
        return self.expect(start, patience=None, refused=REFUSALS)[0]

    def silent_for(self, seconds, forbidden):
        """No line that begins with one of forbidden comes within seconds."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                _, line = self.lines.get(timeout=max(0.0, end - time.monotonic()))
            except queue.Empty:
                return
            if line is not None and line.startswith(forbidden):
                fail("'%s' came while nothing was due" % line)

    def settled(self):
        """xboard: every line before is done; the lines it answered meanwhile, a refusal failing the run."""
        self.pings += 1
        self.send("ping %d" % self.pings)
        return self.read_until("pong %d" % self.pings)[:-1]

    def close_input(self):
        self.process.stdin.close()

    def wait_for_end(self, patience=PATIENCE):
        """The exit status; fails when the program does not end within patience seconds."""
        begin = time.monotonic()
        try:
            status = self.process.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the program did not end within %g s" % patience)
        Program.slowest = max(Program.slowest, time.monotonic() - begin)
        return status

    def quit(self, patience=PATIENCE):
        """Sends quit; the exit status."""
        self.send("quit")
        return self.wait_for_end(patience)

    def quit_cleanly(self):
        """After a game: sends quit; the program must end, with status 0."""
        status = self.quit(GAME_PATIENCE)
        if status != 0:
            fail("exit status %d" % status)


def start_uci(program, *lines):
    """A copy over UCI, sent "uci", the lines and "isready"; with its answers up to "readyok" (none a refusal)."""
    engine = Program(program, "--uci")
    engine.send("uci", *lines, "isready")
    answers, _ = engine.expect("readyok", refused=REFUSALS)
    return engine, answers


def start_xboard(program, *lines):
    """A copy over xboard protocol 2 that has offered its features, then sent the lines."""
    engine = Program(program, "-x")
    engine.send("xboard", "protover 2")
    engine.expect("feature done=1")
    engine.send(*lines)
    return engine


def run_cases(cases):
    """script PROGRAM [CASE...]: each case named (every case when none is) run on PROGRAM."""
    global case
    if len(sys.argv) < 2:
        fail("usage: %s.py PROGRAM [CASE...]" % script)
    wanted = sys.argv[2:]
    for function in cases:
        if wanted and function.__name__ not in wanted:
            continue
        case = function.__name__
        function(sys.argv[1])
        print("%s: ok" % case)
