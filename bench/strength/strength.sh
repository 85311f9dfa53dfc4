#!/usr/bin/env bash
# Strength check: the working tree's build against a base build (default the
# commit bench/speed/side_by_side.sh names), both speaking the xboard protocol
# (pawnstorm -x), in a match refereed by xboard_match.py: the shared openings,
# each played twice with the colours swapped, at a whole-game clock of
# SECONDS_PER_SIDE seconds a side (default 10, the least the program
# accepts). Prints each result and the current build's score against the base.
#   bench/strength/strength.sh [XBOARD_MATCH_OPTION]...
# GAMES=n (default 40), SECONDS_PER_SIDE=s, BASE=commit and WORK=dir (the
# builds, default build-speed) change the run; OUT=dir takes the games (default
# bench-out/strength-BASE). A game the programs have not ended after MAX_PLIES
# plies (default 300) is drawn. Other options (--no-install, --first-opening K,
# ...) are passed on to xboard_match.py.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
case ${1:-} in -h | --help) sed -n '2,/^set /{/^set /d; s/^# \{0,1\}//; p}' "$0"; exit 0 ;; esac
games=${GAMES:-40}
seconds=${SECONDS_PER_SIDE:-10}
max_plies=${MAX_PLIES:-300}
work=${WORK:-$root/build-speed}

. "$root/bench/speed/side_by_side.sh"
base=${BASE:-$base_commit}
# The program and its endgame tables; the book is put there by cmake.
build_side_by_side "$root" "$base" "$work" pawnstorm endgame_tables || exit 1

# xboard counts whole moves; a ply limit that is odd rounds up.
exec python3 "$root/bench/strength/xboard_match.py" \
    --engine "$work/current/pawnstorm -x" --engine-name current \
    --opponent "$work/base/pawnstorm -x" --opponent-name base \
    --games "$games" --minutes "$((seconds / 60)):$(printf '%02d' $((seconds % 60)))" --increment 0 \
    --max-moves $(((max_plies + 1) / 2)) --out "${OUT:-$root/bench-out/strength-$base}" "$@"
