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
# The input stays open until the answer to a "ping" behind the last "go" has
# come: the end of the input, like a "quit", would end a search without its move.
mkfifo input
timeout 300 "$program" -x < input > game.out 2> game.err &
pid=$!
exec 3> input
{
    printf 'xboard\nnew\n'
    for ((k = 0; k < moves_asked; ++k)); do printf 'time 100\ngo\n'; done
    printf 'ping 1\n'
} >&3
for _ in $(seq 3000); do
    grep -qx 'pong 1' game.out && break
    sleep 0.1
done
exec 3>&-
wait "$pid"
status=$?
if [ "$status" != 0 ]; then
    echo "the program exited with status $status"
    cat game.err
    exit 1
fi
grep -vx 'pong 1' game.out | "$checker" "$moves_asked"
