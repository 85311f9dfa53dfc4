#!/usr/bin/env bash
# Builds the Debian package from the build folder and has lintian check it:
# no error may be found. Exits 77 (skipped) when lintian is not installed.
# Arguments: cpack, the build folder.
set -u
cpack=$1 build=$2
if ! command -v lintian > /dev/null; then
    echo "skipped: lintian is not installed"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
package=$(ls "$scratch"/*.deb)
echo "package: $(basename "$package")"
# Every tag is shown, errors fail the check.
lintian --fail-on error --tag-display-limit 0 "$package"
