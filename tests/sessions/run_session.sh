#!/usr/bin/env bash
# Runs one scripted console session: NAME.in is fed to the program's standard
# input in a fresh empty folder, and its standard output must equal NAME.out.
# Optional: NAME.args (the command-line arguments, one line), NAME.setup
# (shell lines run in the folder first; $BUILD_DIR and $SOURCE_DIR are set),
# NAME.status (the expected exit status, default 0), NAME.sed (a sed script
# applied to the output first, for figures that differ from run to run, such
# as times).
set -u
program=$1 case=$2
export BUILD_DIR=$3 SOURCE_DIR=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
if [ -f "$case.setup" ]; then
    bash -e "$case.setup" || { echo "setup failed"; exit 1; }
fi
args=()
[ -f "$case.args" ] && read -r -a args < "$case.args"
expected_status=0
[ -f "$case.status" ] && expected_status=$(cat "$case.status")
timeout 60 "$program" "${args[@]}" < "$case.in" > actual.out
status=$?
if [ -f "$case.sed" ]; then
    sed -E -f "$case.sed" actual.out > filtered.out && mv filtered.out actual.out
fi
if ! diff -u "$case.out" actual.out; then
    echo "output differs for $(basename "$case")"
    exit 1
fi
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    exit 1
fi
