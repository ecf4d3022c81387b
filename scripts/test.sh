#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then runs every stage: formatting, the licence of
# every file (REUSE), the build with warnings as errors and every test (Orca, the
# screen reader, among them: tests/support/orca-session.sh), the static
# analysers over that build's compile database (analyse.sh), the package and its
# hardening, the headless tour, the start-up benchmark (its figures, which do
# not fail it: scripts/benchmark.sh), the program native under sway, a Wayland
# compositor (tests/support/sway-session.sh), the build, tests, analysers and
# package again in a Debian 13 root (debian13.sh), zelmo.exe with its tests and
# tour under Wine and the release files built once more in another folder and
# compared with this run's (when Qt for Windows is at hand), a version bump tried
# in a scratch clone, the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and fuzzing. A failed stage does not stop the
# others; the last lines name it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# test.sh [quick|check]: a tier of the stages rather than every one.
#   quick  the daily loop: the build, and the tests of the unit tier (no desktop
#          session), with the build's packages alone (cmake --workflow --preset
#          quick, in build/default)
#   check  before a push: formatting, licences, the build and every test of both
#          tiers (those in desktop sessions too, the program under sway among them)
#          and the static analysers; the package, tour, Debian 13, Windows, version
#          bump, sanitizers and fuzzing are left to the full run
# With no argument, every stage, as CI runs them.
tier=all
case $# in
0) ;;
1) tier=$1 ;;
*) tier=--help ;;
esac
case $tier in
all | check) ;;
quick)
    install_packages "${build_packages[@]}"
    exec cmake --workflow --preset quick
    ;;
*)
    echo "usage: $0 [quick|check]" >&2
    echo "  quick: the build and the unit tests; check: formatting, licences, the build," >&2
    echo "  every test and the analysers; no argument: every stage" >&2
    exit 2
    ;;
esac
# in_tier NAME: whether the stage so named runs in this tier.
in_tier() {
    [ "$tier" = all ] && return 0
    case $1 in
    Formatting | Licences* | "Build and tests" | Static\ analysis* | Wayland*) return 0 ;;
    esac
    return 1
}

install_packages "${build_packages[@]}" "${test_packages[@]}"

passed=0
skipped=0
failed=()

# stage NAME COMMAND...: runs the command, stopping at its first failing step. A
# command that ends with status 77 could not run here, and has said why: skipped.
stage() {
    local name=$1 status
    shift
    in_tier "$name" || return 0
    echo "== $name"
    local started=$SECONDS
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    set -e
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "-- $name: passed in $((SECONDS - started)) s"
    elif [ "$status" -eq 77 ]; then
        skipped=$((skipped + 1))
        echo "-- $name: skipped, as said above"
    else
        failed+=("$name")
        echo "-- $name: FAILED (exit $status)"
    fi
}

formatting() {
    git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
}

# The tour and the Wayland stage build what they use in the default build: nothing
# to compile once the build stage has passed.
headless_tour() {
    quietly cmake --workflow --preset program
    mkdir -p build/tour
    scripts/tour.sh | tee build/tour/tour.log
}

# The program as a Wayland desktop runs it, typed into and its focus checked with
# another program in between: the tests labelled wayland, which the build's own
# test run leaves out.
wayland() {
    quietly cmake --preset default
    quietly cmake --build --preset default --target tst_waylandsession
    ctest --preset wayland
}

# The Debian 12 package that the Package stage built is installed in the Debian 13
# root; debian13.sh builds one if that stage left none.
debian13() {
    local deb=()
    [ ! -f build/package/release-files.txt ] || deb=("$(cat build/package/release-files.txt)")
    scripts/debian13.sh "${deb[@]}"
}

fuzzing() {
    cmake --workflow --preset fuzz
    scripts/fuzz.sh
}

stage "Formatting" formatting
stage "Licences (reuse lint)" reuse lint
stage "Build and tests" cmake --workflow --preset default
stage "Static analysis (clang-tidy, clazy), over the default build's compile database" \
    scripts/analyse.sh
stage "Package" scripts/check-package.sh
stage "Headless tour" headless_tour
stage "Start-up benchmark: Zelmo against a bare Qt window (figures only)" scripts/benchmark.sh
stage "Wayland: the program native under sway" wayland
stage "Debian 13: build, tests, analysers and package in a trixie root" debian13
if ! in_tier Windows; then
    : # not a stage of this tier
elif scripts/windows.sh --available; then
    stage "Windows: zelmo.exe, its tests and its tour under Wine" scripts/windows.sh --test
    stage "Release files: built once more in another folder, and compared" \
        scripts/check-reproducible.sh
else
    echo "== Windows: skipped, no Qt for Windows at hand. Name a prebuilt archive in"
    echo "ZELMO_QT_WINDOWS_ARCHIVE (.ci/run names the shared one), or run scripts/windows.sh"
    echo "once to build it from Debian's source (about 45 minutes); it is then kept in"
    echo "~/.cache/zelmo. The release files, which hold zelmo.exe, are skipped with it."
    skipped=$((skipped + 2))
fi
stage "Version bump: every release file says the next version" scripts/check-version-bump.sh
stage "Tests under AddressSanitizer and UndefinedBehaviorSanitizer" cmake --workflow --preset asan
stage "Fuzzing" fuzzing

echo
if [ ${#failed[@]} -gt 0 ]; then
    printf 'Failed stage: %s\n' "${failed[@]}"
fi
echo "stages: $passed passed, ${#failed[@]} failed, $skipped skipped"
[ ${#failed[@]} -eq 0 ]
