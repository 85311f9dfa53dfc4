#!/usr/bin/env bash
# The program plays a whole game against itself over the xboard protocol in a
# fresh empty folder (no book and no endgame tables: the search alone
# answers). "go" makes it move for the side to move, and a clock of one second
# keeps every move short. The checker replays every move it sent.
set -u
program=$1 checker=$2
moves_asked=120
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The input ends after the last "go": a "quit" behind it would end that search without its move.
{
    printf 'xboard\nnew\n'
    for ((k = 0; k < moves_asked; ++k)); do printf 'time 100\ngo\n'; done
} > game.in
timeout 300 "$program" -x < game.in > game.out 2> game.err
status=$?
if [ "$status" != 0 ]; then
    echo "the program exited with status $status"
    cat game.err
    exit 1
fi
"$checker" "$moves_asked" < game.out
