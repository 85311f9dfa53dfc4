#!/usr/bin/env bash
# Search speed against a base commit: builds the base (default the one
# side_by_side.sh names) and the working tree in separate build folders, then
# alternates runs of tools/search_bench and prints the median processor time
# (user + system) of each, the signatures and the speed ratio.
#   bench/speed/search_speed.sh [DEPTH]       (default 6)
# RUNS=n runs each build n times (default 3); BASE=commit picks the base;
# WORK=dir holds the builds (default build-speed in the working tree).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
depth=${1:-6}
runs=${RUNS:-3}
work=${WORK:-$root/build-speed}

. "$root/bench/speed/side_by_side.sh"
base=${BASE:-$base_commit}
build_side_by_side "$root" "$base" "$work" search_bench

# Prints "seconds signature" of one run.
run_once() {
    local out times TIMEFORMAT='%3U %3S'
    out=$(mktemp)
    times=$( { time "$work/$1/tools/search_bench" "$depth" > "$out"; } 2>&1 )
    echo "$(echo "$times" | awk '{ printf "%.3f", $1 + $2 }') $(awk '/^signature/ { print $2 }' "$out")"
    rm -f "$out"
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

base_times=() current_times=()
for ((i = 1; i <= runs; ++i)); do
    read -r t base_signature < <(run_once base)
    base_times+=("$t")
    read -r t current_signature < <(run_once current)
    current_times+=("$t")
    echo "run $i: base ${base_times[-1]} s, current ${current_times[-1]} s"
done
base_median=$(median "${base_times[@]}")
current_median=$(median "${current_times[@]}")
echo "search_bench $depth, median of $runs (processor seconds):"
echo "  base    $base  $base_median s  signature $base_signature"
echo "  current $(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD || echo +)  $current_median s  signature $current_signature"
echo "  ratio   $(echo "$base_median $current_median" | awk '{ printf "%.2f", $1 / $2 }')x"
[ "$base_signature" = "$current_signature" ] || echo "  the signatures differ: the search tree has changed"
