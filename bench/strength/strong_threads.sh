#!/usr/bin/env bash
# What a second thread gives the strong player. First the time to a fixed
# depth over the bench positions on one thread and on two, each run REPEATS
# times (the median counts: the machine may be shared), with the load average
# before each setting; then, when GAMES is above 0, a match of the player on
# two threads against the player on one, refereed by xboard_match.py on the
# shared openings.
#   bench/strength/strong_threads.sh [BUILD_DIR]
# DEPTH (default 12), REPEATS (default 5) and GAMES (default 0) change the
# run; MINUTES (default 0:10) and INCREMENT (seconds, default 0.1) are the
# match's clock, and OUT (default bench-out/strong-threads) takes its games.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
case ${1:-} in -h | --help) sed -n '2,/^set /{/^set /d; s/^# \{0,1\}//; p}' "$0"; exit 0 ;; esac
build=$(cd "${1:-$root/build}" && pwd)
depth=${DEPTH:-12}
repeats=${REPEATS:-5}
games=${GAMES:-0}
minutes=${MINUTES:-0:10}
increment=${INCREMENT:-0.1}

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
    echo "$games games at $minutes min + $increment s, two threads against one (load before: $(cut -d' ' -f1-3 /proc/loadavg)):"
    # xboard offers both engines the same cores; the one-thread player turns them down.
    one_thread=$(mktemp -d)
    trap 'rm -rf "$one_thread"' EXIT
    printf '#!/bin/sh\nsed -u "s/^cores .*/cores 1/" | exec "%s" -x --search strong\n' "$build/pawnstorm" \
        > "$one_thread/one_thread.sh"
    chmod +x "$one_thread/one_thread.sh"
    python3 "$root/bench/strength/xboard_match.py" --engine "$build/pawnstorm -x --search strong" \
        --engine-name "strong 2 threads" --opponent "$one_thread/one_thread.sh" --opponent-name "strong 1 thread" \
        --cores 2 --games "$games" --minutes "$minutes" --increment "$increment" \
        --out "${OUT:-$root/bench-out/strong-threads}"
fi
