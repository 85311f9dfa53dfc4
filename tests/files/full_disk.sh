#!/usr/bin/env bash
# A save that fails for want of space leaves the file it would replace whole:
# :W, :P and :w onto a full filesystem each say " ? write:" with the reason, the old game is
# still there byte for byte, loads again, and no half-written file is left.
# The full filesystem is a small tmpfs where the machine lets us mount one,
# and otherwise a file-size limit of 0 on the program (writes fail alike).
# On the tmpfs a save to it made read-only says so as its reason.
set -u
program=$1
work=$(mktemp -d)
small=$work/small
mkdir "$small"
if mount -t tmpfs -o size=64k tmpfs "$small" 2> /dev/null; then
    trap 'umount "$small"; rm -rf "$work"' EXIT
    limit=unlimited
    echo "full disk: a tmpfs of 64 KB"
else
    trap 'rm -rf "$work"' EXIT
    limit=0
    echo "full disk: no tmpfs here, a file-size limit of 0 instead"
fi
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

printf '1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1-0\n' > old_game.txt
printf '1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 *\n' > new_game.txt
printf ':L old_game.txt\n:W small/saved\n:x\n' | "$program" > /dev/null || fail "first save"
cp small/saved expected
if [ "$limit" = unlimited ]; then
    dd if=/dev/zero of=small/filler bs=1k > /dev/null 2>&1  # until the filesystem is full
fi

# SIGXFSZ ignored: past the limit a write fails, as on a full disk.
(
    trap '' XFSZ
    ulimit -f "$limit"
    printf ':L new_game.txt\n:W small/saved\n:P small/saved\n:w small/saved\n:x\n' | "$program" > saves.out
) || fail "exit status $?"
[ "$(grep -c ' ? write: small/saved: \(No space left on device\|File too large\)$' saves.out)" = 3 ] || fail "saves said: $(grep '?' saves.out)"
cmp -s expected small/saved || fail "the old file changed: $(cat small/saved)"
leftovers=$(ls -A small | grep -vx -e saved -e filler)
[ -z "$leftovers" ] || fail "left in the folder: $leftovers"
printf ':L small/saved\n:x\n' | "$program" > load.out
grep -qx 'game < small/saved' load.out || fail "the old game does not load: $(cat load.out)"
grep -q '  3.  ...  a7-a6' load.out || fail "the old game loads other moves"
echo "the old file stayed whole"

if [ "$limit" = unlimited ] && mount -o remount,ro "$small" 2> /dev/null; then
    printf ':L new_game.txt\n:W small/saved\n:x\n' | "$program" > read_only.out
    grep -qx '>  ? open: small/saved: Read-only file system' read_only.out || fail "read-only: $(grep '?' read_only.out)"
    cmp -s expected small/saved || fail "the old file changed on a read-only filesystem"
    echo "a read-only filesystem is said to be one"
fi
