#!/usr/bin/env bash
# What a second thread gives the strong player. First the time to a fixed
# depth over the bench positions on one thread and on two, each run REPEATS
# times (the median counts: the machine may be shared), with the load average
# before each setting; then, when GAMES is above 0, a match of the player on
# two threads against the player on one at a fixed time a move.
#   bench/strength/strong_threads.sh [BUILD_DIR]
# DEPTH (default 12), REPEATS (default 5), GAMES (default 0) and MOVETIME
# (milliseconds, default 800) change the run. A fixed time a move keeps back
# the clock's reserve and the GUI's assumed delay (300 ms together), so each
# search gets MOVETIME less 300 ms.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
depth=${DEPTH:-12}
repeats=${REPEATS:-5}
games=${GAMES:-0}
movetime=${MOVETIME:-800}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

echo "time to depth $depth over the bench positions, $repeats runs each:"
for threads in 1 2; do
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    times=""
    for _ in $(seq "$repeats"); do
        ms=$("$build/tools/search_bench" --strong "$depth" --threads "$threads" | awk '/ nodes per second/ {print $1}')
        times="$times $ms"
    done
    printf "%d thread(s): median %s ms (runs:%s ms; load before: %s)\n" "$threads" \
        "$(echo "$times" | tr ' ' '\n' | grep . | median)" "$times" "$load"
done

if [ "$games" -gt 0 ]; then
    echo
    echo "$games games at $movetime ms a move, two threads against one (load before: $(cut -d' ' -f1-3 /proc/loadavg)):"
    "$build/tools/strong_match" --games "$games" --movetime "$movetime" --threads 2 2> /dev/null
    echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
fi
