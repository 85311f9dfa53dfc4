#!/usr/bin/env bash
# The same "go depth N" twice over UCI, a "ucinewgame" before each, for each
# search player: the info lines and the move are the same but for the times,
# so nothing the first search learned (a table, its move order) is left for
# the second. The "Clear Hash" button forgets as much, the game kept. Each
# search is waited for: "quit" would end it.
#   repro_search.sh PROGRAM
set -euo pipefail
program=$1
position='position startpos moves e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3'

# One search's info lines and move, times masked.
search_once() {  # DEPTH FORGET
    printf '%s\n%s\ngo depth %s\n' "$2" "$position" "$1" >&"${engine[1]}"
    local line
    while read -r line <&"${engine[0]}"; do
        case $line in
            'info depth'*) sed -E 's/ (time|nps) [0-9]+//g' <<< "$line" ;;
            bestmove*) echo "$line"; return 0 ;;
        esac
    done
    echo "the program ended before its move"
}

repeat_search() {  # PLAYER DEPTH FORGET
    coproc engine { "$program" --uci; }
    printf 'uci\nsetoption name Search value %s\n' "$1" >&"${engine[1]}"
    local first second
    first=$(search_once "$2" "$3")
    second=$(search_once "$2" "$3")
    printf 'quit\n' >&"${engine[1]}"
    wait "$engine_PID" || true
    if ! grep -q '^info depth' <<< "$first"; then
        echo "$1: no info lines: $first"
        return 1
    fi
    if [ "$first" != "$second" ]; then
        echo "$1: the second search differs from the first after $3"
        diff <(echo "$first") <(echo "$second")
        return 1
    fi
}

for forget in ucinewgame 'setoption name Clear Hash'; do
    repeat_search classic 5 "$forget"
    repeat_search strong 8 "$forget"
done
