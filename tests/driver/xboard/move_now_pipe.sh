#!/usr/bin/env bash
# xboard through a pipe while the program searches with no time limit in
# sight ("st 1000"): "?" brings the move at once, and "ping" is answered after
# it; "new" ends the next search without a move. Without the input being read
# during the search no answer would come for 1000 seconds: the waits below
# fail long before that.
#   move_now_pipe.sh PROGRAM BUILD_DIR
set -u
program=$1 build=$2
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$build"/mini_boek "$build"/*.ed . 2>/dev/null
mkfifo input
"$program" -x < input > output &
pid=$!
exec 3> input

# Waits up to 30 seconds for a line in the output.
wait_for() {
    for _ in $(seq 600); do
        grep -qx "$1" output && return 0
        sleep 0.05
    done
    echo "no '$1' in the output:"; cat output
    exit 1
}

# Out of the book, so that the search player answers.
printf 'xboard\nnew\nst 1000\nforce\na2a3\nh7h6\nh2h3\na7a6\ngo\n' >&3
sleep 0.5
printf '?\nping 1\n' >&3
wait_for "pong 1"
if ! grep -q '^move [a-h][1-8][a-h][1-8]' output || [ "$(sed -n 2p output)" != "pong 1" ] || [ "$(wc -l < output)" != 2 ]; then
    echo "expected a move, then pong 1:"; cat output; exit 1
fi

printf 'go\n' >&3
sleep 0.5
printf 'new\nping 2\n' >&3
wait_for "pong 2"
if [ "$(sed -n 3p output)" != "pong 2" ] || [ "$(wc -l < output)" != 3 ]; then
    echo "a move came after new:"; cat output; exit 1
fi

printf 'quit\n' >&3
exec 3>&-
wait "$pid"
