#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up benchmark: Zelmo against a bare Qt window with as many controls
# (tools/startup), each started in turn in an empty folder on a virtual X server
# of its own, with a session bus as a desktop has one, many pairs in a run. It
# prints the time until each program's window is mapped, the processor time
# until then and the peak memory, and their ratios; it fails only when it cannot
# run, never on the figures, which a busy machine moves.
#
#   scripts/benchmark.sh [--pairs N] [--faces]
#
# 60 pairs unless told; with --faces, the bare window has Zelmo's faces and sizes,
# which shows what of the difference the typography alone accounts for.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${build_packages[@]}" dbus-daemon
quietly cmake --preset default
quietly cmake --build --preset default --target zelmo bare-window startup-benchmark
tools=build/default/tools/startup
tests/support/x11-session.sh dbus-run-session -- \
    "$tools/startup-benchmark" "$@" "$tools/bare-window" build/default/src/app/zelmo
