#!/usr/bin/env bash
# What each part of the strong search is worth. First the nodes and time to a
# fixed depth over the bench positions with each part switched off (fewer
# nodes to the same depth is better, but a pruning part also loses accuracy);
# then, for the parts named in MATCH_PARTS, self-play of the full player
# against the player without that part at a fixed node count per move. That
# self-play is the one match in bench/ outside xboard_match.py: a part can be
# switched off only inside tools/strong_match, so no program a GUI could start
# plays without it.
#   bench/strength/strong_features.sh [BUILD_DIR]
# DEPTH (default 9), GAMES (default 40), NODES (default 20000) and
# MATCH_PARTS (default: every part) change the run.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
depth=${DEPTH:-9}
games=${GAMES:-40}
nodes=${NODES:-20000}
parts="tt aspiration see check_extension null_move lmr rfp futility lmp escapes killers history counter_moves draws own_eval"
match_parts=${MATCH_PARTS:-$parts}

summary() { "$build/tools/search_bench" --strong "$depth" "$@" | awk '/^signature/ {n=$2} / ms, / {ms=$1} END {printf "%12d nodes %8d ms\n", n, ms}'; }

echo "nodes and time to depth $depth, one thread:"
printf "%-16s" "all parts"
summary
for part in $parts; do
    printf "%-16s" "without $part"
    summary --without "$part"
done

echo
echo "self-play, $games games at $nodes nodes a move: the full player's score against the player without the part"
for part in $match_parts; do
    printf "%-16s" "$part"
    "$build/tools/strong_match" --games "$games" --nodes "$nodes" --without "$part" 2> /dev/null
done
