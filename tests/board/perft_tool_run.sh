#!/usr/bin/env bash
# Runs the perft tool and checks the outcome.
#   perft_tool_run.sh PERFT output EXPECTED_FILE ARGS...   stdout must equal the file, status 0
#   perft_tool_run.sh PERFT rejects FRAGMENT ARGS...       status 2, nothing on stdout,
#                                                          one line on stderr containing FRAGMENT
set -u
perft=$1 mode=$2 expected=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timeout 60 "$perft" "$@" > "$work/out" 2> "$work/err"
status=$?
case $mode in
output)
    diff -u "$expected" "$work/out" || { echo "output differs"; exit 1; }
    [ "$status" -eq 0 ] || { echo "exit status $status, expected 0"; exit 1; }
    ;;
rejects)
    [ "$status" -eq 2 ] || { echo "exit status $status, expected 2"; cat "$work/err"; exit 1; }
    [ ! -s "$work/out" ] || { echo "unexpected standard output:"; cat "$work/out"; exit 1; }
    [ "$(wc -l < "$work/err")" -eq 1 ] || { echo "expected one line on stderr:"; cat "$work/err"; exit 1; }
    grep -qF -- "$expected" "$work/err" || { echo "message lacks '$expected':"; cat "$work/err"; exit 1; }
    ;;
*)
    echo "unknown mode $mode"; exit 1 ;;
esac
