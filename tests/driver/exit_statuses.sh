#!/usr/bin/env bash
# The program's exit status for each way of starting it: one row a case, the
# arguments, the standard input and the status expected.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf '1. e4 e5 2. Nf3 Nc6 1-0\n' > game.txt
printf '[Event "nothing played"]\n' > no_game.txt
printf '1. e4 e5 2. Ke3 1-0\n' > illegal.txt
printf '1. e4 e5 (1... c5 2. Nf3) 2. Nf3 {\n' > open_comment.txt
mkdir folder
mkfifo fifo

# status | arguments            | standard input
cases="
0|                              |:x
0|-x                            |quit
0|--uci                         |quit
0|--help                        |
0|-h                            |
0|--version                     |
2|--no-such-option              |
2|-help                         |
0|game.txt                      |
0|no_game.txt                   |
0|open_comment.txt              |
1|nosuchfile                    |
1|folder                        |
1|fifo                          |
1|illegal.txt                   |
0|bench 3                       |
0|--search classic bench 2      |
2|bench 61                      |
2|--search classic bench 16     |
2|bench -1                      |
"
failures=0
while IFS='|' read -r expected arguments input; do
    [ -n "$expected" ] || continue
    read -r -a argv <<< "$arguments"
    printf '%s\n' "$input" | timeout 20 "$program" "${argv[@]}" > /dev/null 2>&1
    status=$?
    if [ "$status" != "$expected" ]; then
        echo "pawnstorm ${argv[*]}: exit status $status, expected $expected"
        failures=$((failures + 1))
    fi
done <<< "$cases"
exit $((failures > 0))
