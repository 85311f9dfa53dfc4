#!/usr/bin/env bash
# Strength check: the working tree's build against a base build (default
# b55e7df, main before the speed work), both speaking the xboard protocol
# (pawnstorm -x). Twenty short openings are each played twice, the colours
# swapped, at a whole-game clock of SECONDS_PER_SIDE seconds a side (default
# 10, the least the program accepts); prints each result and the score.
#   bench/strength/strength.sh        GAMES=n (default 40) SECONDS_PER_SIDE=s BASE=commit WORK=dir
# A game the programs have not ended after MAX_PLIES plies (default 300)
# counts as a draw.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
games=${GAMES:-40}
seconds=${SECONDS_PER_SIDE:-10}
max_plies=${MAX_PLIES:-300}
base=${BASE:-b55e7df}
work=${WORK:-$root/build-speed}

openings=(
    "e2e4 e7e5" "d2d4 d7d5" "e2e4 c7c5" "e2e4 e7e6" "e2e4 c7c6" "d2d4 g8f6 c2c4 e7e6" "d2d4 g8f6 c2c4 g7g6"
    "c2c4 e7e5" "g1f3 d7d5" "e2e4 d7d5" "e2e4 e7e5 g1f3 b8c6" "e2e4 c7c5 g1f3 d7d6" "d2d4 d7d5 c2c4 c7c6"
    "d2d4 f7f5" "e2e4 g7g6" "b2b3 e7e5" "f2f4 d7d5" "e2e4 b8c6" "d2d4 d7d5 c2c4 e7e6" "g2g3 d7d5"
)

. "$root/bench/speed/side_by_side.sh"
# The program and its endgame tables; the book is put there by cmake.
build_side_by_side "$root" "$base" "$work" pawnstorm endgame_tables || exit 1

fifos=$(mktemp -d)
trap 'rm -rf "$fifos"' EXIT

# Starts the program of build $1 as engine $2 (0 or 1), in its build folder
# where it finds its book and tables.
start_engine() {
    local dir=$work/$1 n=$2
    mkfifo "$fifos/in$n" "$fifos/out$n"
    (cd "$dir" && exec ./pawnstorm -x < "$fifos/in$n" > "$fifos/out$n" 2> /dev/null) &
    pids[n]=$!
    if [ "$n" = 0 ]; then exec {to0}> "$fifos/in0" {from0}< "$fifos/out0"; else exec {to1}> "$fifos/in1" {from1}< "$fifos/out1"; fi
}

stop_engines() {
    echo quit >&"$to0"
    echo quit >&"$to1"
    exec {to0}>&- {from0}<&- {to1}>&- {from1}<&-
    wait "${pids[0]}" "${pids[1]}" 2> /dev/null
    rm -f "$fifos"/*
}

send() { if [ "$1" = 0 ]; then echo "$2" >&"$to0"; else echo "$2" >&"$to1"; fi; }

# The next move or result line of engine $1, other lines skipped.
answer() {
    local line fd
    if [ "$1" = 0 ]; then fd=$from0; else fd=$from1; fi
    while IFS= read -r -t 600 line <&"$fd"; do
        line=${line%% }
        case $line in "move "* | "1-0"* | "0-1"* | "1/2-1/2"*) echo "$line"; return 0 ;; esac
    done
    echo "none"
}

# Plays one game: engine 0 is the build named $1 with white, engine 1 the
# build $2 with black, after the opening moves $3. Prints the result.
play_game() {
    local opening=$3 ply=0 mover started=(0 0) reply m
    start_engine "$1" 0
    start_engine "$2" 1
    for e in 0 1; do
        send $e xboard
        send $e new
        send $e "level 0 0:$seconds 0"
        send $e force
        for m in $opening; do send $e "$m"; done
    done
    for m in $opening; do ((++ply)); done
    mover=$((ply % 2))
    send $mover go
    started[mover]=1
    while :; do
        reply=$(answer $mover)
        case $reply in
            "move "*)
                m=${reply#move }
                ((++ply))
                other=$((1 - mover))
                send $other "$m"
                if [ "${started[other]}" = 0 ]; then send $other go; started[other]=1; fi
                mover=$other
                if [ "$ply" -ge "$max_plies" ]; then reply="1/2-1/2"; break; fi
                ;;
            none) reply="1/2-1/2"; break ;;
            *) break ;;
        esac
    done
    stop_engines
    echo "${reply%% *}"
}

current_points=0 base_points=0
for ((g = 0; g < games; ++g)); do
    opening=${openings[(g / 2) % ${#openings[@]}]}
    if ((g % 2 == 0)); then white=current black=base; else white=base black=current; fi
    result=$(play_game "$white" "$black" "$opening")
    case $result in
        1-0) points_white=2 ;;
        0-1) points_white=0 ;;
        *) points_white=1 ;;
    esac
    if [ "$white" = current ]; then
        current_points=$((current_points + points_white))
        base_points=$((base_points + 2 - points_white))
    else
        base_points=$((base_points + points_white))
        current_points=$((current_points + 2 - points_white))
    fi
    printf 'game %2d  %-7s - %-7s  %-7s  (%s)\n' $((g + 1)) "$white" "$black" "$result" "$opening"
done
awk -v c="$current_points" -v b="$base_points" -v n="$games" \
    'BEGIN { printf "score: current %.1f, base %.1f of %d games\n", c / 2, b / 2, n }'
