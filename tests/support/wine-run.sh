#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program built for Windows under Wine (the build's emulator). Its
# output goes through a file, printed once it ends: Qt Test writes its report there
# (under Wine a program with no console of its own cannot print it), and Wine's
# own helper processes, which outlive the test, do not hold the test's output open.
set -u
program=$1
shift
output="wine-output-$$.txt"

run() {
    case $(basename "$program") in
    tst_*) wine "$program" -o "$output,txt" "$@" >"$output.wine" 2>&1 </dev/null ;;
    *) wine "$program" "$@" >"$output" 2>&1 </dev/null ;;
    esac
}

status=0
run "$@" || status=$?
# Now and then Wine fails at once to start a program, which then never runs: no
# report, not a word from Wine (seen once in a run of the 28 tests, 0.01 s, where
# the same test passed in every run before and after). A test that started has
# opened its report. So a test that never started is started once more, and says so.
case $(basename "$program") in
tst_*)
    if [ "$status" -ne 0 ] && [ ! -e "$output" ] && [ ! -s "$output.wine" ]; then
        echo "Wine did not start $(basename "$program") (status $status): started once more"
        status=0
        run "$@" || status=$?
    fi
    ;;
esac
cat "$output" 2>/dev/null || { echo "no output from $program (status $status):"; cat "$output.wine"; }
rm -f "$output" "$output.wine"
exit "$status"
