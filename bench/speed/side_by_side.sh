# Sourced by the scripts that race the working tree against a base commit.
# build_side_by_side ROOT BASE WORK TARGET...: unpacks commit BASE into
# WORK/base-source (once per commit) and builds TARGET... of it in WORK/base
# and of the working tree ROOT in WORK/current, both as Release builds.

# The base every speed ratio and side-by-side match is measured against (a
# script's BASE=commit overrides it): main before the speed work.
base_commit=b55e7df

build_side_by_side() {
    local root=$1 base=$2 work=$3
    shift 3
    local base_source=$work/base-source commit
    commit=$(git -C "$root" rev-parse "$base") || return 1
    if [ "$(cat "$base_source/.commit" 2> /dev/null)" != "$commit" ]; then
        rm -rf "$base_source"
        mkdir -p "$base_source"
        git -C "$root" archive "$base" | tar -x -C "$base_source" || return 1
        echo "$commit" > "$base_source/.commit"
    fi
    local name source
    for name in base current; do
        source=$base_source
        [ "$name" = current ] && source=$root
        cmake -S "$source" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release > /dev/null || return 1
        cmake --build "$work/$name" -j2 --target "$@" > /dev/null || return 1
    done
}
