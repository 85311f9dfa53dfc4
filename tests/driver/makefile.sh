#!/usr/bin/env bash
# The root Makefile as OpenBench uses it: "make EXE=NAME" leaves the program
# at NAME, and "NAME bench" ends with the line "N nodes M nps", N the strong
# player's signature. The build folder given is the one under test, already
# built, so make only finds it up to date; a new folder would be configured
# as a Release build tuned for this processor (shown by make -n, not run).
#   makefile.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make -s -C "$source" EXE="$work/engine" BUILD_DIR="$build" > "$work/make.log" ||
    { cat "$work/make.log"; exit 1; }
last=$("$work/engine" bench 7 | tail -n 1)
if ! [[ $last =~ ^143790\ nodes\ [0-9]+\ nps$ ]]; then
    echo "the bench's last line: $last"
    exit 1
fi
configure=$(make -n -C "$source" EXE="$work/engine" BUILD_DIR="$work/fresh" | grep -- ' -S . -B ')
for setting in -DCMAKE_BUILD_TYPE=Release -DPAWNSTORM_NATIVE=ON; do
    grep -q -- "$setting" <<< "$configure" || { echo "a new build folder is configured without $setting"; exit 1; }
done
