#!/usr/bin/env bash
# Labelled positions for tuning the strong player's evaluation: self-play of
# the strong player at a fixed node count a move, every game's quiet
# positions appended as "FEN;RESULT" lines (result from white's view). The
# file is written as OUT.part and renamed to OUT once the games are done, so
# a reader of OUT never sees half a file.
#   bench/data/tuning_data.sh [BUILD_DIR] [OUT]
# GAMES (default 2000), NODES (default 4000) and SEED (default 101) change
# the run; the defaults give about 35 positions a game.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$root/bench-out/positions.txt}
mkdir -p "$(dirname "$out")"
rm -f "$out.part"
nice -n 10 "$build/tools/strong_match" --games "${GAMES:-2000}" --nodes "${NODES:-4000}" --seed "${SEED:-101}" \
    --record "$out.part"
mv "$out.part" "$out"
echo "$(wc -l < "$out") positions in $out"
