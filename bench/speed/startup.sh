#!/usr/bin/env bash
# Start-up time, process start to exit on empty input, side by side with
# Phalanx (Debian's phalanx): the two are run in turn, ROUNDS times RUNS runs
# each, and the median of the rounds' means is printed in milliseconds with
# their ratio.
#   bench/speed/startup.sh [PROGRAM]        (default build/pawnstorm)
# MODE=word picks pawnstorm's mode (default -x: xboard, which loads the book
# and the endgame tables as every mode does); RUNS=n (default 200),
# ROUNDS=n (default 5); OTHER=path picks the program to race (default
# /usr/games/phalanx).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$root/build/pawnstorm}
mode=${MODE:--x}
runs=${RUNS:-200}
rounds=${ROUNDS:-5}
other=${OTHER:-/usr/games/phalanx}
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
[ -x "$other" ] || { echo "no $other: apt-get install phalanx" >&2; exit 1; }

# Prints the mean milliseconds of one start of the given command.
mean_start_ms() {
    local start end i
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" < /dev/null > /dev/null 2>&1; done
    end=$(date +%s%N)
    echo "scale=2; ($end - $start) / $runs / 1000000" | bc
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ours=() theirs=()
for ((r = 0; r < rounds; r++)); do
    ours+=("$(mean_start_ms "$program" "$mode")")
    theirs+=("$(mean_start_ms "$other")")
done
ours_ms=$(printf '%s\n' "${ours[@]}" | median)
theirs_ms=$(printf '%s\n' "${theirs[@]}" | median)
echo "pawnstorm $mode: $ours_ms ms  (rounds: ${ours[*]})"
echo "$(basename "$other"): $theirs_ms ms  (rounds: ${theirs[*]})"
echo "ratio: $(echo "scale=2; $ours_ms / $theirs_ms" | bc)"
