#!/usr/bin/env bash
# The strong player's resident size over 20 "ucinewgame"s: a new game forgets
# the table and keeps its memory, so the size stays within a few MiB of what
# the first game left (it once grew 16 MiB a game). Each game searches on two
# threads to depth 8 with a 64 MiB table.
set -u
program=$1
games=20
allowed_growth_kib=4096
coproc ENGINE { exec "$program" --uci; }
send() { echo "$1" >&"${ENGINE[1]}"; }
wait_for() {
    local line
    while read -r -t 60 line <&"${ENGINE[0]}"; do [[ $line == "$1"* ]] && return 0; done
    echo "no $1 from the program"
    exit 1
}
resident_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$ENGINE_PID/status"; }

send uci
wait_for uciok
send "setoption name Search value strong"
send "setoption name Threads value 2"
send "setoption name Hash value 64"
first=0
for game in $(seq 1 $games); do
    send ucinewgame
    send "position startpos moves e2e4 e7e5 g1f3"
    send "go depth 8"
    wait_for bestmove
    send isready
    wait_for readyok
    size=$(resident_kib)
    [ "$game" -eq 2 ] && first=$size
done
send quit
echo "resident after game 2: $first KiB, after game $games: $size KiB"
if [ $((size - first)) -gt $allowed_growth_kib ]; then
    echo "grew by $((size - first)) KiB over $((games - 2)) new games"
    exit 1
fi
