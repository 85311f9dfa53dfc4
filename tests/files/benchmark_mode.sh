#!/usr/bin/env bash
# A program started with a game file name prints the banner, the four counters
# and the timing line and reads no standard input. (Its exit statuses are in
# tests/driver/exit_statuses.sh.)
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "$*"; exit 1; }

# Checks everything but the time taken, which varies.
check() {
    local file=$1 expected=$2 expected_status=${3:-0}
    local output
    output=$(echo ":x" | "$program" "$file"; echo "[status $?]")
    local counters=${output%%$'\n'[0-9]* 1000 *}
    [ "$counters" = "$expected" ] || fail "for $file: got"$'\n'"$output"
    grep -Eq '^[0-9]+ 1000 [0-9]+ ms([ 0-9]{8} kn/s )?\[status '"$expected_status"'\]$' <<< "$(tail -n 1 <<< "$output")" ||
        fail "for $file, timing line or status: $(tail -n 1 <<< "$output")"
}

printf '[Event "nothing played"]\n{no moves}\n' > none.txt
check none.txt "-- none.txt --

none.txt(3,1):  no game
game       0
gen           0
speel         0
maxzn         0"

printf '1. e4 e5 2. Qh5 * 1. d4 1-0\r\n1. Nf3\r\n' > three.txt
check three.txt "-- three.txt --
game       2
gen         109
speel         5
maxzn        29"

check missing.txt " ? open: missing.txt
game       0
gen           0
speel         0
maxzn         0" 1

printf '1. e4 e5 2. Ke3 1-0\n' > wrong.txt
output=$("$program" wrong.txt < /dev/null)
grep -q '^wrong.txt(1,17):  find: Ke3$' <<< "$output" || fail "no error for wrong.txt: $output"
grep -qx 'speel         2' <<< "$output" || fail "counts do not stop at the error: $output"
exit 0
