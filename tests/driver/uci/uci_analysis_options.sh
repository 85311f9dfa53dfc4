#!/usr/bin/env bash
# UCI_AnalyseMode and the strong player's currmove lines, through a pipe.
# - On a clock the book answers the start position at once, without an info
#   line; in analysis mode the same "go" is searched and shows its lines.
# - A search stopped after three and a half seconds names the root move it
#   searches now and then: never in its first second and not more than once
#   a second, so one to three currmove lines, each with its number among the
#   root moves; a search of half a second names none.
#   uci_analysis_options.sh PROGRAM
set -u
program=$1
coproc ENGINE { exec "$program" --uci; }
send() { echo "$1" >&"${ENGINE[1]}"; }
# The lines up to the best move.
search() {
    local line
    send "$1"
    while read -r -t 60 line <&"${ENGINE[0]}"; do
        echo "$line"
        [[ $line == bestmove* ]] && return 0
    done
    echo "no bestmove"
}
failures=0
fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

send uci
send "position startpos"
book=$(search "go wtime 60000 btime 60000")
grep -q '^info depth' <<< "$book" && fail "the book's move came with info lines: $book"
send "setoption name UCI_AnalyseMode value true"
send "position startpos"
analysed=$(search "go wtime 60000 btime 60000")
grep -q '^info depth' <<< "$analysed" || fail "analysis mode answered without a search: $analysed"

send "setoption name Search value strong"
send "position fen r2q1rk1/pp2ppbp/2p2np1/6B1/3PP1b1/Q1P2N2/P4PPP/3RKB1R b K - 0 13"
short=$(search "go movetime 500")
grep -q 'currmove' <<< "$short" && fail "a half-second search named its root move: $short"
send "position fen r2q1rk1/pp2ppbp/2p2np1/6B1/3PP1b1/Q1P2N2/P4PPP/3RKB1R b K - 0 13"
send "go infinite"
sleep 3.5
long=$(search stop)
send quit
named=$(grep -c ' currmove ' <<< "$long")
if [ "$named" -lt 1 ] || [ "$named" -gt 3 ]; then
    fail "$named currmove lines in three and a half seconds"
fi
grep ' currmove ' <<< "$long" | grep -qvE '^info depth [0-9]+ currmove [a-h][1-8][a-h][1-8][qrbn]? currmovenumber [1-9][0-9]*$' &&
    fail "a currmove line of another form: $(grep ' currmove ' <<< "$long")"
exit $((failures > 0))
