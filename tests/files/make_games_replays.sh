#!/usr/bin/env bash
# make_games twice with the same seed gives the same file, another seed another
# file, and every game of it replays through the benchmark.
set -u
make_games=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "$*"; exit 1; }

"$make_games" 60 a.txt || fail "make_games failed"
"$make_games" 60 b.txt || fail "make_games failed"
cmp -s a.txt b.txt || fail "the same seed gave different files"
"$make_games" 60 c.txt 5 || fail "make_games with a seed failed"
cmp -s a.txt c.txt && fail "another seed gave the same file"
[ "$(grep -c '^\[Game ' a.txt)" = 60 ] || fail "not 60 games"

output=$("$program" a.txt < /dev/null)
echo "$output"
grep -qx 'game      60' <<< "$output" || fail "not every game replayed"
grep -q '?' <<< "$output" && fail "the replay reported an error"

# Seed 11's game 18 is cut at its random length right after its mating move:
# the mate is still seen, marked and scored.
"$make_games" 18 mate.txt 11 || fail "make_games with seed 11 failed"
[ "$(tail -n 3 mate.txt | head -n 2)" = " 80 Kg2#    
    1-0" ] || fail "game 18 of seed 11 does not end in mate: $(tail -n 3 mate.txt)"

"$make_games" 2> /dev/null; [ $? = 2 ] || fail "no usage error without arguments"
"$make_games" x y.txt 2> /dev/null; [ $? = 2 ] || fail "no usage error for a bad count"
exit 0
