#!/usr/bin/env python3
"""The program thinks on the opponent's time over real pipes.

    pondering.py PROGRAM [CASE...]

UCI: "go ponder" gives no move before "ponderhit" or "stop"; after
"ponderhit" the same search goes on (no new first iteration) and its move
comes within the clock's limit, counting the time already searched; after
"stop" the move comes at once. xboard: after "hard" the program searches
during the opponent's time and sends nothing for it; the move it expected
makes that search its next move, any other move drops it without a stray
line, and "easy" ends pondering; "hint" names the move it expects. Each
case runs with the classic and the strong player. Times are measured with
a margin for a loaded machine.
"""

from protocol_pipes import fail, run_cases, start_uci, start_xboard

AT_ONCE = 1.0  # an answer "at once" on a busy two-core machine
PLAYERS = ("classic", "strong")


def uci(program, player):
    engine, options = start_uci(program, "setoption name Search value " + player,
                                "setoption name OwnBook value false", "setoption name Ponder value true")
    if "option name Ponder type check default false" not in options:
        fail("no Ponder option")
    engine.send("position startpos moves e2e4 e7e5 g1f3 b8c6")
    return engine


def check_best_move(line):
    words = line.split()
    if len(words) != 4 or words[2] != "ponder" or len(words[1]) < 4 or len(words[3]) < 4:
        fail("not a move with the reply expected: '%s'" % line)


# Ten seconds each: the move's share is 250 ms, its hard limit 1 s.
CLOCK = "wtime 10000 btime 10000"
HARD_LIMIT = 1.0


def uci_ponderhit_goes_on(program):
    """A hit soon after the start: the same search goes on, on the clock."""
    for player in PLAYERS:
        engine = uci(program, player)
        engine.send("go ponder " + CLOCK)
        engine.expect("info depth 1 ")
        hit = engine.send("ponderhit")
        lines, at = engine.expect("bestmove")
        check_best_move(lines[-1])
        if at - hit > HARD_LIMIT + AT_ONCE:
            fail("%s: the move came %.2f s after ponderhit" % (player, at - hit))
        engine.quit()


def uci_ponderhit_after_the_share(program):
    """A hit after the move's share was pondered: the move comes at once."""
    for player in PLAYERS:
        engine = uci(program, player)
        engine.send("go ponder " + CLOCK)
        engine.silent_for(1.0, "bestmove")
        hit = engine.send("ponderhit")
        lines, at = engine.expect("bestmove")
        if any(line.startswith("info depth 1 ") for line in lines):
            fail("%s: the search started again after ponderhit" % player)
        check_best_move(lines[-1])
        if at - hit > AT_ONCE:
            fail("%s: the move came %.2f s after ponderhit" % (player, at - hit))
        engine.quit()


def uci_stop_during_ponder(program):
    for player in PLAYERS:
        engine = uci(program, player)
        engine.send("go ponder " + CLOCK)
        engine.silent_for(0.5, "bestmove")
        stop = engine.send("stop")
        _, at = engine.expect("bestmove")
        if at - stop > AT_ONCE:
            fail("%s: the move came %.2f s after stop" % (player, at - stop))
        engine.send("isready")
        engine.expect("readyok")
        engine.quit()


def uci_finished_ponder_waits(program):
    """A ponder search that ends on its own (a mate in one) keeps its move for ponderhit."""
    for player in PLAYERS:
        engine = uci(program, player)
        engine.send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go ponder " + CLOCK)
        engine.silent_for(0.5, "bestmove")
        hit = engine.send("ponderhit")
        lines, at = engine.expect("bestmove")
        if not lines[-1].startswith("bestmove a1a8") or at - hit > AT_ONCE:
            fail("%s: '%s' %.2f s after ponderhit" % (player, lines[-1], at - hit))
        engine.quit()


# Black's Rxd1+ wins the queen; White's one answer, Rxd1, is the reply the
# program expects. Without the pawn on g2 the king may also answer Kg2.
FORCED_REPLY = "3r2k1/5ppp/8/8/8/8/6PP/R2Q3K b - - 0 1"
OTHER_ANSWER = "3r2k1/5ppp/8/8/8/8/7P/R2Q3K b - - 0 1"
THINKING = (" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", "10 ", "11 ", "12 ", "13 ", "14 ", "15 ")


def xboard(program, player, setting, fen):
    """The program has played d8d1 as Black, ten seconds each, thinking lines on."""
    engine = start_xboard(program, setting, "post", "new", "force", "option Search=" + player, "setboard " + fen,
                          "level 0 0:10 0", "time 1000", "otim 1000", "go")
    lines, _ = engine.expect("move ")
    if lines[-1] != "move d8d1":
        fail("%s: '%s' in place of move d8d1" % (player, lines[-1]))
    return engine


def xboard_hit_is_the_next_move(program):
    """Pondered past the move's share: the expected move brings the move at once, from the same search."""
    for player in PLAYERS:
        engine = xboard(program, player, "hard", FORCED_REPLY)
        engine.silent_for(1.5, THINKING + ("move",))
        hit = engine.send("time 990", "otim 800", "usermove a1d1")
        lines, at = engine.expect("move ")
        if any(line.startswith(" 1 ") for line in lines):
            fail("%s: the search started again after the hit: %s" % (player, lines))
        if at - hit > AT_ONCE:
            fail("%s: the move came %.2f s after the hit" % (player, at - hit))
        engine.send("ping 1")
        engine.expect("pong 1")
        engine.quit()


def xboard_miss_sends_nothing(program):
    """Another answer drops the ponder search unseen: one new search, one move."""
    for player in PLAYERS:
        engine = xboard(program, player, "hard", OTHER_ANSWER)
        engine.silent_for(0.5, THINKING + ("move",))
        engine.send("time 990", "otim 900", "usermove h1g2", "ping 1")
        lines, _ = engine.expect("pong 1")
        moves = [line for line in lines if line.startswith("move ")]
        if len(moves) != 1 or not any(line.startswith(" 1 ") for line in lines):
            fail("%s: not one new search and one move after the miss: %s" % (player, lines))
        engine.quit()


def xboard_words_during_ponder(program):
    """ping is answered at once; force, new, easy and quit drop the ponder search without a move."""
    for player in PLAYERS:
        for word in ("force", "new", "easy", "result 0-1 {Black mates}", "quit"):
            engine = xboard(program, player, "hard", FORCED_REPLY)
            engine.send("ping 1")
            engine.expect("pong 1", AT_ONCE)
            engine.send(word)
            if word == "quit":
                if engine.wait_for_end() != 0:
                    fail("%s: exit status after quit" % player)
                continue
            engine.send("ping 2")
            lines, _ = engine.expect("pong 2", AT_ONCE)
            if len(lines) != 1:
                fail("%s: '%s' during the ponder search: %s" % (player, word, lines))
            engine.send("usermove a1d1")
            engine.silent_for(0.5 if word != "easy" else 0.0, ("move",))
            engine.quit()


def xboard_easy_does_not_ponder(program):
    """Without "hard" (and after "easy") the expected move starts a new search."""
    for player in PLAYERS:
        engine = xboard(program, player, "easy", FORCED_REPLY)
        engine.silent_for(0.3, THINKING + ("move",))
        engine.send("time 990", "otim 900", "usermove a1d1")
        lines, _ = engine.expect("move ")
        if not any(line.startswith(" 1 ") for line in lines):
            fail("%s: no new search without pondering: %s" % (player, lines))
        engine.quit()


def xboard_hint_names_the_expected_reply(program):
    """hint names the reply the program expects, pondering or not, and nothing once its move is taken back."""
    for player in PLAYERS:
        for setting in ("hard", "easy"):
            engine = xboard(program, player, setting, FORCED_REPLY)
            engine.send("hint")
            lines, _ = engine.expect("Hint: ", AT_ONCE)
            if lines[-1] != "Hint: a1d1":
                fail("%s, %s: '%s' in place of Hint: a1d1" % (player, setting, lines[-1]))
            engine.send("usermove a1d1")
            engine.expect("move ")
            engine.send("force", "undo", "hint", "ping 1")
            lines, _ = engine.expect("pong 1")
            if any(line.startswith("Hint") for line in lines):
                fail("%s, %s: a hint with no move of its own on the board: %s" % (player, setting, lines))
            engine.quit()


CASES = [uci_ponderhit_goes_on, uci_ponderhit_after_the_share, uci_stop_during_ponder, uci_finished_ponder_waits,
         xboard_hit_is_the_next_move, xboard_miss_sends_nothing, xboard_words_during_ponder,
         xboard_easy_does_not_ponder, xboard_hint_names_the_expected_reply]


if __name__ == "__main__":
    run_cases(CASES)
