#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The release files of the current commit, built in two different folders, are the
# same byte for byte. The first build is the one this tree has already made: the
# Debian package of the Package stage (debian-package.sh, in build/package) and
# the Windows zip and installer of the Windows stage (windows.sh, in
# build/windows), both dated with the commit's time, with the commit's source
# archive beside them; where one is missing, or of another commit, it is built
# here. The second is
# release.sh in a fresh clone in another folder. Names the first file that differs.
#
# The tree must be the commit: with uncommitted changes, the first build is made
# in a fresh clone too, and the check builds twice.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

epoch=$(commit_epoch)
if [ -n "${SOURCE_DATE_EPOCH:-}" ] && [ "$SOURCE_DATE_EPOCH" != "$epoch" ]; then
    echo "SOURCE_DATE_EPOCH is $SOURCE_DATE_EPOCH, not the commit's time ($epoch): the files" >&2
    echo "built in this tree would not be the release files of the commit." >&2
    exit 1
fi
export SOURCE_DATE_EPOCH=$epoch

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# release_in FOLDER: the release files of a fresh clone in FOLDER, in FOLDER/dist.
release_in() {
    git clone -q --no-hardlinks "$PWD" "$1"
    echo "-- Release files in $1 ($(date -u +%H:%M:%S))"
    (cd "$1" && scripts/release.sh >"$1.log" 2>&1) || { tail -n 30 "$1.log"; exit 1; }
    tail -n 5 "$1.log"
}

if git diff --quiet HEAD --; then
    first="$work/first"
    mkdir "$first"
    head=$(git rev-parse HEAD)
    if [ "$(cat build/package/built-from.txt 2>/dev/null)" != "$head" ]; then
        echo "-- No Debian package of this commit built here (the Package stage): building it"
        quietly scripts/debian-package.sh
    fi
    if [ "$(cat build/windows/built-from.txt 2>/dev/null)" != "$head" ]; then
        echo "-- No Windows zip and installer of this commit built here (the Windows stage):"
        echo "   building them"
        quietly scripts/windows.sh --program-only
    fi
    echo "-- The release files built in $PWD"
    gather_release_files "$first"
    built_here="; the first were built in this tree, by the Package and Windows stages"
else
    echo "-- Uncommitted changes: this tree's builds are not the commit's, made again in a clone"
    release_in "$work/first/zelmo"
    first="$work/first/zelmo/dist"
    built_here=""
fi
release_in "$work/second/elsewhere/zelmo"
second="$work/second/elsewhere/zelmo/dist"

names=$(cd "$first" && ls)
[ "$names" = "$(cd "$second" && ls)" ] || { echo "Not the same files in the two builds"; exit 1; }
# SHA256SUMS last: a file that differs is named, rather than the sums.
for name in $(grep -vx SHA256SUMS <<<"$names") SHA256SUMS; do
    if ! cmp -s "$first/$name" "$second/$name"; then
        echo "Differs between the two builds: $name$built_here"
        exit 1
    fi
done
echo "The two builds gave the same files: $(echo $names)"
