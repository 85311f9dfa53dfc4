#!/usr/bin/env bash
# "pawnstorm --review" end to end: a file of games (the fixture's real-world
# games, small games with a known answer, a game with an illegal move)
# reviewed to a fixed depth; real readers take the reviewed PGN
# (pgn-extract, chess.js) and a real renderer draws the SVG (rsvg-convert);
# a PGN that cannot be read writes nothing; Ctrl-C keeps what was reviewed;
# at a terminal (tmux) a progress bar shows the time left.
#   review_mode.sh PROGRAM SOURCE_DIR
# Exits 77 (skipped) when a reader is missing; under CI=true that fails.
set -u
program=$(realpath "$1") source=$(realpath "$2")

skip_or_fail() {
    if [ "${CI:-}" = true ]; then
        echo "FAILED under CI: $1"
        exit 1
    fi
    echo "skipped: $1"
    exit 77
}
pgn_extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$pgn_extract" ] || skip_or_fail "pgn-extract is not installed (Debian: pgn-extract)"
command -v rsvg-convert > /dev/null || skip_or_fail "rsvg-convert is not installed (Debian: librsvg2-bin)"
command -v node > /dev/null || skip_or_fail "node is not installed (Debian: nodejs)"
chess_js=$source/build-check
[ -d "$chess_js/node_modules/chess.js" ] || skip_or_fail "chess.js is not in build-check/ (tools/check_pgn.sh installs it)"

work=$(mktemp -d)
socket="pawnstorm-review-$$"
trap 'tmux -L "$socket" kill-server 2> /dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}
fixed=(--depth 6 --threads 1)

cat > games.pgn << 'PGN'
[Event "The queen hung"]
[White "w"]
[Black "b"]

1. e4 d5 2. Qg4 dxe4 *

[Event "A mate in two missed"]
[SetUp "1"]
[FEN "1r4k1/5ppp/1q6/n7/1pp5/8/4QPPP/4R1K1 w - - 0 1"]

1. h3 Qb5 *

[Event "An illegal move"]

1. d4 d5 2. Bf4 Bf5 3. Ke3 e6 1-0

PGN
# The fixture's last game has no result: it stands last.
cat "$source/tests/data/real_world.pgn" >> games.pgn
games_in=$(grep -c '^\[Event ' games.pgn)

# --- A review to files --------------------------------------------------------
"$program" --review games.pgn "${fixed[@]}" --output reviewed.pgn --graph graph.svg > out.txt 2> err.txt ||
    fail "the review failed: $(cat err.txt)"
[ -s out.txt ] && fail "--output still wrote to standard output"
[ -s err.txt ] && fail "standard error, not a terminal, was written to: $(cat err.txt)"
[ "$(grep -c '^\[Event ' reviewed.pgn)" = "$games_in" ] || fail "not every game was written"
grep -q '\[%eval ' reviewed.pgn || fail "no evaluation comments"
tr '\n' ' ' < reviewed.pgn > one_line.txt
grep -q 'Qg4 \$4 {\[%eval [-0-9.]*\] Blunder\.' one_line.txt || fail "the hung queen is not a blunder"
grep -q 'h3 \$4 {\[%eval [-0-9.]*\] Blunder\. Qe8+ was best\.} (1\. Qe8+' one_line.txt ||
    fail "the missed mate is not a blunder with the mate as its variation"
grep -q 'The next move, Ke3 (line [0-9]*, column [0-9]*), is not legal here' one_line.txt ||
    fail "the illegal move is not named"
grep -q 'White: average loss [0-9]* centipawns, [0-9]* inaccurac' one_line.txt || fail "no summary"

# pgn-extract reads every game, variations, comments and glyphs, without a complaint.
"$pgn_extract" -s -o extracted.pgn reviewed.pgn 2> extract.log
[ -s extract.log ] && fail "pgn-extract complained: $(head -n 5 extract.log)"
[ "$(grep -c '^\[Event ' extracted.pgn)" = "$games_in" ] || fail "pgn-extract did not read every game"
# chess.js reads every game into the moves and comments written.
cat > read_games.cjs << 'JS'
const { readFileSync } = require('node:fs');
const { Chess } = require(require.resolve('chess.js', { paths: [process.argv[3]] }));
for (const game of readFileSync(process.argv[2], 'utf8').split(/\n\n(?=\[Event )/)) {
    const chess = new Chess();
    chess.loadPgn(game);
    console.log(chess.history().length + ' ' + chess.getComments().length);
}
JS
node read_games.cjs reviewed.pgn "$chess_js" > chessjs.txt 2> chessjs.log ||
    fail "chess.js refused the review: $(head -n 3 chessjs.log)"
[ "$(wc -l < chessjs.txt)" = "$games_in" ] || fail "chess.js did not read every game"
# Each move of a game has its comment, and the game its summary.
awk '$2 < $1' chessjs.txt | grep -q . && fail "chess.js found fewer comments than moves: $(cat chessjs.txt)"

# One SVG a game, each rendered to a PNG.
for n in "" $(seq 2 "$games_in" | sed 's/^/-/'); do
    rsvg-convert "graph$n.svg" -o "graph$n.png" 2> render.log || fail "graph$n.svg does not render: $(cat render.log)"
    [ "$(head -c 8 "graph$n.png" | od -An -c | tr -d ' \n')" = '211PNG\r\n032\n' ] || fail "graph$n.png is no PNG"
done

# --- A file that cannot be read: nothing written ---------------------------------
printf '1. e4 e5\n2. Xq9 *\n' > bad.pgn
cp reviewed.pgn before.pgn
"$program" --review bad.pgn "${fixed[@]}" --output reviewed.pgn --graph bad.svg > out.txt 2> err.txt
status=$?
[ "$status" = 1 ] || fail "a bad PGN exits with $status, not 1"
grep -q 'bad.pgn(2,[0-9]*): *parse: Xq9' err.txt || fail "the fault's place is not named: $(cat err.txt)"
cmp -s reviewed.pgn before.pgn || fail "the old output was touched"
[ -e bad.svg ] || [ -s out.txt ] && fail "something was written for a bad PGN"
"$program" --review games.pgn --threads 0 > /dev/null 2> err.txt
[ $? = 2 ] && grep -q 'usage: ' err.txt || fail "a wrong number of threads is no usage error"

# --- Ctrl-C keeps what was reviewed -----------------------------------------------
"$program" --review games.pgn --movetime 400 --threads 1 > partial.pgn 2> partial.err &
pid=$!
sleep 3
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" = 130 ] || fail "Ctrl-C exits with $status, not 130"
grep -q 'stopped by Ctrl-C' partial.err || fail "Ctrl-C is not reported: $(cat partial.err)"
tr '\n' ' ' < partial.pgn | grep -q 'The review was stopped after [0-9]* of [0-9]* moves' || fail "the stopped game says nothing"
grep -q '\[%eval ' partial.pgn || fail "what was reviewed before Ctrl-C is lost"

# --- At a terminal: the progress bar ----------------------------------------------
if command -v tmux > /dev/null; then
    tmux -L "$socket" new-session -d -s review -x 100 -y 30 \
        "'$program' --review games.pgn --movetime 300 --threads 1 --output t.pgn; sleep 30"
    seen=
    for _ in $(seq 60); do
        sleep 0.5
        if tmux -L "$socket" capture-pane -p -t review | grep -qE '^\[#*\.*\] [0-9]+/[0-9]+ positions, [0-9]+:[0-9]{2} left'; then
            seen=yes
            break
        fi
    done
    [ -n "$seen" ] || fail "no progress bar at a terminal: $(tmux -L "$socket" capture-pane -p -t review)"
    tmux -L "$socket" send-keys -t review C-c
else
    skip_or_fail "tmux is not installed (Debian: tmux)"
fi

[ "$failures" = 0 ] && echo "review: every check passed"
exit $((failures > 0))
