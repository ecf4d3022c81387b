#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The static analysers, over the compile database of the default build
# (build/default/compile_commands.json), so that nothing is compiled again for
# them: clang-tidy over the project's own files that build compiles (the program,
# its tests and tools; not what moc and rcc made of them), with .clang-tidy's
# checks, and clazy over the program's own code (src/), level 2. Any finding of
# either fails.
#
# The default build is configured and built first: the files in the database
# include the headers that moc, uic and rcc make. After the Build and tests stage,
# that build is already there and nothing is compiled.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=build/default
jobs=2

quietly cmake --preset default
quietly cmake --build --preset default

# run-clang-tidy ships with clang-tidy, named after its version on some releases.
run_clang_tidy=""
for name in run-clang-tidy run-clang-tidy-{30..14} /usr/lib/llvm-*/bin/run-clang-tidy; do
    if command -v "$name" >/dev/null; then
        run_clang_tidy=$name
        break
    fi
done
[ -n "$run_clang_tidy" ] || { echo "No run-clang-tidy found beside clang-tidy" >&2; exit 1; }

# The files the database compiles, from its own list.
files_of_database() {
    /usr/bin/python3 -c '
import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.normpath(os.path.join(entry["directory"], entry["file"])))
' "$build/compile_commands.json" | sort -u
}

echo "-- clang-tidy ($(clang-tidy --version | grep -o 'version [0-9.]*')), the project's own files"
started=$SECONDS
own="^$PWD/(src|tests|tools)/"
# The checks, the headers looked at and warnings as errors are .clang-tidy's;
# run-clang-tidy's status is not zero when any file had a finding.
if ! "$run_clang_tidy" -quiet -j "$jobs" -p "$build" "$own" >"$build/clang-tidy.log" 2>&1; then
    cat "$build/clang-tidy.log" >&2
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "no finding in $(files_of_database | grep -Ec "$own") files ($((SECONDS - started)) s)"

# Read whole, then the first version named: a reader that stops early would leave
# clazy-standalone writing into a closed pipe.
clazy_versions=$(clazy-standalone --version | grep -o 'version [0-9.]*')
echo "-- clazy (${clazy_versions%%$'\n'*}), the program's code"
started=$SECONDS
program=$(files_of_database | grep "^$PWD/src/")
# Level 2, but for a missing parent argument: the windows are top-level, and own
# their children. What moc and rcc made is not looked at. Warnings are errors, as
# the database's -Werror makes them.
if ! xargs -P "$jobs" -n 1 clazy-standalone -p "$build" \
    --checks=level2,no-ctor-missing-parent-argument --ignore-dirs='.*(_autogen|\.rcc).*' \
    --extra-arg=-Werror <<<"$program" >"$build/clazy.log" 2>&1; then
    cat "$build/clazy.log" >&2
    echo "clazy: findings above" >&2
    exit 1
fi
echo "no finding in $(wc -l <<<"$program") files ($((SECONDS - started)) s)"
