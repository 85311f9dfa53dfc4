#!/usr/bin/env bash
# check_format.sh [--fix]: checks that every C++ file of the tree (src/,
# tools/, tests/, bench/, fuzz/) is formatted as .clang-format says, names
# each file that is not and exits 1 if any is; with --fix it formats them in
# place.
# CLANG_FORMAT names the program (default clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
folders=(src tools tests bench fuzz)

if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}")
else
    mapfile -t files < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "${1:-}" = --fix ]; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi

unformatted=0
for file in "${files[@]}"; do
    if ! "$clang_format" --dry-run --Werror "$file" > /dev/null 2>&1; then
        echo "not formatted: $file"
        unformatted=$((unformatted + 1))
    fi
done
echo "$unformatted of ${#files[@]} files not formatted"
[ "$unformatted" = 0 ]
