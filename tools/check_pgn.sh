#!/usr/bin/env bash
# Checks that other chess programs read our PGN export back into the same
# moves: pgn-extract (Debian) and chess.js (npm), each installed when missing.
# Both must give, game by game, the very SAN moves we wrote; SAN names one
# move of its position, so equal texts mean equal moves. Not part of ctest.
#
#   tools/check_pgn.sh [BUILD_DIR] [GAMES]
#
# BUILD_DIR holds the built pawnstorm and tools/make_games (default build);
# GAMES random games are exported (default 300), besides a game from a set-up
# position and the annotated games of tests/data/real_world.pgn, each loaded
# and exported through the console's :L and :P.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
games=${2:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# --- Our export -------------------------------------------------------------
"$build/tools/make_games" --pgn "$games" random.pgn 2024
# A set-up game (black to move, both white castling rights), through the console.
printf 'w: Ra1 Ke1 Rh1 b2\nz: a7 Ke8\nz\n' > pos
# The annotated game and the FEN game of the fixture, each on its own.
sed -n '1,/ 1-0$/p' "$root/tests/data/real_world.pgn" > annotated.txt
sed -n '/Endgame study/,/1\/2-1\/2$/p' "$root/tests/data/real_world.pgn" > study.txt
printf '%s\n' ':l pos' a6 O-O-O a5 Rd8+ Kxd8 Rh8+ ':P setup.pgn' \
    ':L annotated.txt' ':P annotated.pgn' ':L study.txt' ':P study.pgn' ':x' |
    (cd "$build" && ./pawnstorm) > /dev/null
mv "$build/setup.pgn" "$build/annotated.pgn" "$build/study.pgn" . 2> /dev/null ||
    { echo "the console did not export the games"; exit 1; }
cat random.pgn setup.pgn annotated.pgn study.pgn > ours.pgn

# The SAN moves of each game of a PGN file, one game a line.
cat > san_lines.py << 'PY'
import re, sys
text = open(sys.argv[1]).read()
text = re.sub(r'\{[^}]*\}', ' ', text)
games, moves = [], None
for line in text.splitlines():
    if line.startswith('['):
        if moves is not None: games.append(moves); moves = None
        continue
    for word in line.split():
        if moves is None: moves = []
        if re.fullmatch(r'\d+\.+', word) or word in ('1-0', '0-1', '1/2-1/2', '*'): continue
        moves.append(re.sub(r'^\d+\.+', '', word))
if moves is not None: games.append(moves)
for g in games: print(' '.join(g))
PY
python3 san_lines.py ours.pgn > ours.txt
echo "our export: $(wc -l < ours.txt) games, $(wc -w < ours.txt) moves"

failed=0
compare() {
    if cmp -s ours.txt "$2"; then
        echo "$1: the same moves in every game"
    else
        echo "$1: DIFFERS"; diff ours.txt "$2" | head -n 10; failed=1
    fi
}

# --- pgn-extract --------------------------------------------------------------
pgn_extract=$(command -v pgn-extract || true)
[ -z "$pgn_extract" ] && [ -x /usr/games/pgn-extract ] && pgn_extract=/usr/games/pgn-extract
if [ -z "$pgn_extract" ]; then
    apt-get install -y -qq pgn-extract > /dev/null || { apt-get update -qq && apt-get install -y -qq pgn-extract > /dev/null; }
    pgn_extract=/usr/games/pgn-extract
fi
# -Wsan writes every move as pgn-extract itself spells it, after replaying it.
"$pgn_extract" -s -Wsan -o extracted.pgn ours.pgn 2> pgn_extract.log
if [ -s pgn_extract.log ]; then echo "pgn-extract complained:"; head -n 10 pgn_extract.log; failed=1; fi
python3 san_lines.py extracted.pgn > extracted.txt
compare pgn-extract extracted.txt

# --- chess.js -----------------------------------------------------------------
js=$root/build-check/node_modules/chess.js
if [ ! -d "$js" ]; then
    npm install --silent --no-audit --no-fund --prefix "$root/build-check" chess.js@1 > /dev/null
fi
cat > read_games.cjs << 'JS'
const { readFileSync } = require('node:fs');
const { Chess } = require(require.resolve('chess.js', { paths: [process.argv[3]] }));
const text = readFileSync(process.argv[2], 'utf8');
for (const game of text.split(/\n\n(?=\[Event )/)) {
    const chess = new Chess();
    chess.loadPgn(game);
    console.log(chess.history().join(' '));
}
JS
node read_games.cjs ours.pgn "$root/build-check" > chessjs.txt 2> chessjs.log ||
    { echo "chess.js refused the export:"; head -n 5 chessjs.log; failed=1; }
compare chess.js chessjs.txt

exit $failed
