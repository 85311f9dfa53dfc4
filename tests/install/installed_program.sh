#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program
# from an empty folder, as a user who never saw the build would: it must find
# its book and tables, leave the folder as it found it, and answer its options.
# Arguments: cmake, the build folder, the project version, the data folder
# compiled in (searched last).
set -u
cmake=$1 build=$2 version=$3 compiled_data_folder=$4
scratch=$(cd "$(mktemp -d)" && pwd -P)  # the program names folders without symbolic links
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix empty=$scratch/empty
mkdir "$empty"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" > "$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }
program=$prefix/games/pawnstorm
data=$prefix/share/games/pawnstorm

# The tree a Debian chess engine installs.
[ -x "$program" ] || fail "no program $program"
for file in mini_boek KaK.ed KbK.ed KcK.ed KdK.ed KRK.ed KQK.ed; do
    [ -s "$data/$file" ] || fail "no $data/$file"
done
for file in share/man/man6/pawnstorm.6.gz share/doc/pawnstorm/README.md share/doc/pawnstorm/copyright \
    share/doc/pawnstorm/changelog.gz; do
    [ -s "$prefix/$file" ] || fail "no $prefix/$file"
done
# One entry for each search player.
for entry in "pawnstorm.eng:pawnstorm -x" "pawnstorm-strong.eng:pawnstorm -x --search strong"; do
    file=$prefix/share/games/plugins/xboard/${entry%%:*}
    printf 'plugin spec 0.0\n%s\nchess\n' "${entry#*:}" | cmp -s - "$file" || fail "engine-list entry differs: $(cat "$file")"
done

# From an empty folder: the tables announce themselves, the book gives the first move.
(cd "$empty" && printf '!s\n:x\n' | "$program" > "$scratch/console.out" 2> "$scratch/console.err") ||
    fail "console exit status $?"
printf '< KaK.ed\n< KbK.ed\n< KcK.ed\n< KdK.ed\n< KRK.ed\n< KQK.ed\n\n  WHITE\n' |
    cmp -s - <(head -n 8 "$scratch/console.out") || fail "start-up differs: $(head -n 8 "$scratch/console.out")"
grep -qx '(s10 n1)' "$scratch/console.out" || fail "no book move: $(grep -m1 '^(' "$scratch/console.out")"
grep -q 'playing without' "$scratch/console.out" && fail "$(grep 'playing without' "$scratch/console.out")"
[ -s "$scratch/console.err" ] && fail "standard error: $(cat "$scratch/console.err")"
# xboard mode says nothing of its files.
(cd "$empty" && printf 'xboard\nquit\n' | "$program" -x > "$scratch/xboard.out") || fail "xboard exit status $?"
[ -s "$scratch/xboard.out" ] && fail "xboard mode printed: $(cat "$scratch/xboard.out")"
[ -z "$(ls -A "$empty")" ] || fail "left in the folder: $(ls -A "$empty")"

# Options.
"$program" --help > "$scratch/help.out" 2>&1 || fail "--help exit status $?"
head -n 1 "$scratch/help.out" | grep -q '^usage: pawnstorm ' || fail "--help printed: $(cat "$scratch/help.out")"
[ "$("$program" --version)" = "pawnstorm $version" ] || fail "--version printed: $("$program" --version)"
"$program" --no-such-option > "$scratch/unknown.out" 2> "$scratch/unknown.err"
status=$?
[ "$status" = 2 ] || fail "unknown option exit status $status"
[ -s "$scratch/unknown.out" ] && fail "unknown option wrote to standard output"
head -n 2 "$scratch/unknown.err" | cmp -s - <(printf 'pawnstorm: unknown option --no-such-option\nusage: pawnstorm [OPTION | GAMEFILE]\n') ||
    fail "unknown option: $(cat "$scratch/unknown.err")"

# Without its data the console says in one line each what it misses and where it looked.
if [ -e "$compiled_data_folder/mini_boek" ]; then
    echo "skipped the missing-data check: $compiled_data_folder holds a book"
else
    mv "$data" "$data.moved"
    (cd "$empty" && printf ':x\n' | "$program" > "$scratch/missing.out")
    looked="$empty, $prefix/games, $data, $compiled_data_folder"
    printf '%s\n' "playing without endgame tables: no complete set of .ed files in $looked" \
        "playing without book: no mini_boek in $looked" "" "  WHITE" |
        cmp -s - <(head -n 4 "$scratch/missing.out") || fail "without data: $(head -n 3 "$scratch/missing.out")"
    mv "$data.moved" "$data"
fi

# A staged install (make install DESTDIR=..., as packaging does) puts the same tree below the stage.
DESTDIR=$scratch/stage "$cmake" --install "$build" > /dev/null || fail "staged install failed"
staged=$(find "$scratch/stage" -path '*/games/pawnstorm' -type f)
[ -n "$staged" ] && [ -x "$staged" ] || fail "no program below the stage"

[ "$failures" = 0 ] || exit 1
echo "installed tree:"
(cd "$prefix" && find . | sort)
