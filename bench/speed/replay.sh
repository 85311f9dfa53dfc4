#!/usr/bin/env bash
# Replays a large file of random legal games (made by tools/make_games with its
# fixed seed) through the benchmark mode and reports the move-generation rate.
# Usage: bench/speed/replay.sh [GAMES]   (default 10000: about 25 MB, two seconds;
# fewer games may finish within half a second, which prints no rate)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
games=${1:-10000}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j2 > /dev/null

file=$build/games_$games.txt
[ -f "$file" ] || "$build/tools/make_games" "$games" "$file"

# Given a file name, the chess program replays it as its benchmark.
output=$("$build/pawnstorm" "$file" < /dev/null)
echo "$output"
rate=$(grep -o '[0-9]* kn/s' <<< "$output" || true)
echo "rate: ${rate:-none (the run took less than half a second)}"
