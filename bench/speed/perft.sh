#!/usr/bin/env bash
# Move generation speed: our perft on two positions, and the same perfts by
# Debian's stockfish when it is installed, in nodes per second.
#   bench/speed/perft.sh [PERFT_BINARY]      (default: build/tools/perft)
# REPEAT=n runs each perft n times and keeps the fastest (default 3).
# Rates are per second of processor time (user + system), which a busy
# machine disturbs far less than elapsed time; stockfish is started and made
# ready before its clock starts.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
perft=${1:-$root/build/tools/perft}
stockfish=${STOCKFISH:-/usr/games/stockfish}
repeat=${REPEAT:-3}
ticks_per_second=$(getconf CLK_TCK)

positions=(
    "start|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1|6"
    "kiwipete|r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|5"
)

# Processor time a running process has used, in nanoseconds.
cpu_ns() {
    local fields
    read -r -a fields < <(sed 's/.*) //' "/proc/$1/stat")
    # counted from the state field: utime and stime are the 12th and 13th
    echo $(( (fields[11] + fields[12]) * 1000000000 / ticks_per_second ))
}

# Prints "nodes nanoseconds" for our perft.
run_ours() {
    local fen=$1 depth=$2 out times nodes TIMEFORMAT='%3U %3S'
    out=$(mktemp)
    times=$( { time "$perft" "$fen" "$depth" > "$out"; } 2>&1 ) || { rm -f "$out"; return 1; }
    nodes=$(tail -n 1 "$out")
    rm -f "$out"
    echo "$nodes $(echo "$times" | awk '{ printf "%d", ($1 + $2) * 1e9 }')"
}

# Prints "nodes nanoseconds" for stockfish.
run_stockfish() {
    local fen=$1 depth=$2 line start end nodes=""
    coproc SF { exec "$stockfish"; }
    echo "uci" >&"${SF[1]}"
    while read -r line <&"${SF[0]}"; do [ "$line" = uciok ] && break; done
    printf 'position fen %s\nisready\n' "$fen" >&"${SF[1]}"
    while read -r line <&"${SF[0]}"; do [ "$line" = readyok ] && break; done
    start=$(cpu_ns "$SF_PID")
    echo "go perft $depth" >&"${SF[1]}"
    while read -r line <&"${SF[0]}"; do
        case $line in "Nodes searched: "*) nodes=${line#Nodes searched: }; break ;; esac
    done
    end=$(cpu_ns "$SF_PID")
    echo quit >&"${SF[1]}"
    wait "$SF_PID" 2>/dev/null
    echo "$nodes $((end - start))"
}

# Fastest of $repeat runs: "nodes nanoseconds".
best_of() {
    local runner=$1 fen=$2 depth=$3 best="" result i
    for ((i = 0; i < repeat; ++i)); do
        result=$($runner "$fen" "$depth") || return 1
        if [ -z "$best" ] || [ "${result#* }" -lt "${best#* }" ]; then best=$result; fi
    done
    echo "$best"
}

rate() { echo "$1 $2" | awk '{ printf "%.1f", $1 / ($2 / 1e9) / 1e6 }'; }

[ -x "$perft" ] || { echo "no perft binary at $perft (build first)"; exit 1; }
have_stockfish=0
[ -x "$stockfish" ] && have_stockfish=1

printf '%-9s %5s %11s %10s %15s %6s\n' position depth nodes "ours Mn/s" "stockfish Mn/s" ratio
for entry in "${positions[@]}"; do
    IFS='|' read -r name fen depth <<< "$entry"
    read -r nodes ns < <(best_of run_ours "$fen" "$depth") || { echo "perft failed on $name"; exit 1; }
    ours=$(rate "$nodes" "$ns")
    theirs="-" ratio="-"
    if [ $have_stockfish = 1 ]; then
        read -r sf_nodes sf_ns < <(best_of run_stockfish "$fen" "$depth")
        [ "$sf_nodes" = "$nodes" ] || echo "node counts differ on $name: ours $nodes, stockfish $sf_nodes"
        theirs=$(rate "$sf_nodes" "$sf_ns")
        ratio=$(echo "$ours $theirs" | awk '{ printf "%.2f", $1 / $2 }')
    fi
    printf '%-9s %5s %11s %10s %15s %6s\n' "$name" "$depth" "$nodes" "$ours" "$theirs" "$ratio"
done
[ $have_stockfish = 1 ] || echo "(stockfish is not installed at $stockfish: apt-get install stockfish)"
