#!/usr/bin/env python3
"""The program keeps listening over real pipes while it searches.

    listening.py PROGRAM [CASE...]

Each case starts the program, sends lines (some while it searches without
end), and waits for each answer it must give: readyok and bestmove at once,
pongs for thousands of lines in one search, the end of the program after
"quit", after the end of its input, and after its output was closed. A
program that stops listening gives no answer, and the case fails after a
wait far longer than any answer should take. Every answer's delay is
printed; the issue asks for well under a second, the wait is generous so that
a loaded machine does not fail the run.
"""

import time

import protocol_pipes
from protocol_pipes import PATIENCE, Program, fail, start_uci, start_xboard


def uci_searching(program):
    engine, _ = start_uci(program, "setoption name OwnBook value false")
    engine.send("position startpos", "go infinite")
    engine.expect("info depth 1")
    return engine


def xboard_analysing(program):
    engine = start_xboard(program, "post", "new", "force", "analyze")
    engine.expect(" 1 ")  # the first thinking line
    return engine


def uci_other_commands_then_isready(program):
    """Commands for after the search do not make it deaf to isready, stop and quit."""
    for later in (["ucinewgame"], ["position startpos moves e2e4", "go infinite"],
                  ["setoption name OwnBook value true"]):
        engine = uci_searching(program)
        time.sleep(0.2)
        engine.send(*later, "isready")
        engine.expect("readyok")
        engine.send("stop")
        engine.expect("bestmove")
        engine.send("isready")
        engine.expect("readyok")
        engine.send("stop", "quit")
        if engine.wait_for_end() != 0:
            fail("exit status after quit")


def uci_thousands_of_isready(program):
    engine = uci_searching(program)
    engine.send(*["isready"] * 5000)
    engine.expect("readyok", count=5000)
    engine.send("stop")
    engine.expect("bestmove")
    engine.send("quit")
    engine.wait_for_end()


def xboard_thousands_of_lines_in_analysis(program):
    engine = xboard_analysing(program)
    for n in range(1, 3001):
        engine.send(".", "ping %d" % n)
    engine.expect("pong 3000")
    engine.send("exit", "ping 3001")
    engine.expect("pong 3001")
    engine.send("quit")
    engine.wait_for_end()


def end_of_input_in_searches(program):
    """The end of the input ends a search without end, an analysis and a timed search."""
    engine = uci_searching(program)
    engine.close_input()
    if engine.wait_for_end() != 0:
        fail("exit status at the end of the input")
    engine = xboard_analysing(program)
    engine.close_input()
    engine.wait_for_end()
    engine = Program(program, "-x")
    engine.send("xboard", "new", "post", "st 1000", "force", "a2a3", "h7h6", "h2h3", "a7a6", "go")
    engine.expect(" 1 ")
    engine.close_input()
    engine.wait_for_end()


def closed_output(program):
    """With SIGPIPE ignored, as some GUIs start engines, a closed output ends the program."""
    for option, line in (("--uci", "isready"), ("-x", "ping 1")):
        engine = Program(program, option, keep_sigpipe_ignored=True)
        engine.send(line)
        if not engine.process.stdout.readline().startswith("readyok" if option == "--uci" else "pong"):
            fail("%s: no answer to %s" % (option, line))
        engine.process.stdout.close()
        begin = time.monotonic()
        try:
            while time.monotonic() < begin + PATIENCE and engine.process.poll() is None:
                engine.send(*[line] * 100)
                time.sleep(0.01)
        except BrokenPipeError:
            pass
        if engine.wait_for_end() != 1:
            fail("%s: exit status %s after its output closed" % (option, engine.process.returncode))
    # A search that writes its info lines into the closed output ends too.
    engine = Program(program, "--uci", keep_sigpipe_ignored=True)
    engine.send("setoption name OwnBook value false", "position startpos", "go infinite")
    engine.process.stdout.close()
    if engine.wait_for_end() != 1:
        fail("exit status %s after a search's output closed" % engine.process.returncode)


CASES = [uci_other_commands_then_isready, uci_thousands_of_isready, xboard_thousands_of_lines_in_analysis,
         end_of_input_in_searches, closed_output]


if __name__ == "__main__":
    protocol_pipes.run_cases(CASES)
    print("slowest answer: %.3f s" % Program.slowest)
