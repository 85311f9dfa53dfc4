#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer, clang, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each for SECONDS over its seed corpus in
# fuzz/seeds/NAME/ (the inputs it finds are kept in build-fuzz/corpus/NAME/,
# a failing input in build-fuzz/artifacts/). Any failure ends the script with
# a non-zero status.
#
#   tools/fuzz.sh [SECONDS] [NAME...]     default 60 seconds, every target
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=$root/build-fuzz
if [ $# -gt 0 ]; then
    targets=("$@")
else
    mapfile -t targets < <(grep -E '^[a-z_]+$' "$root/fuzz/targets.txt")
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAWNSTORM_FUZZ=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    seeds=()
    [ -d "$root/fuzz/seeds/$target" ] && seeds=("$root/fuzz/seeds/$target")
    echo "fuzzing $target for $seconds s"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" "${seeds[@]}" 2> "$build/$target.log" ||
        { tail -n 40 "$build/$target.log"; echo "fuzz target $target failed"; exit 1; }
    grep -E '^stat::number_of_executed_units' "$build/$target.log" | sed "s/^/  /"
done
echo "every fuzz target ran clean"
