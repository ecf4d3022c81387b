#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test on a dark desktop as a user sets one up: Qt's platform theme qt6ct
# with the dark colour scheme it ships ("darker"), in a configuration folder of the
# test's own. The test is told so in ZELMO_DARK_DESKTOP, and then expects the
# desktop's palette to be dark before the program's first line.
set -eu
scheme=/usr/share/qt6ct/colors/darker.conf
if [ ! -r "$scheme" ]; then
    echo "No dark scheme at $scheme: install qt6ct (scripts/test.sh does)." >&2
    exit 1
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir "$config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\n' "$scheme" \
    >"$config/qt6ct/qt6ct.conf"
status=0
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct ZELMO_DARK_DESKTOP=1 "$@" || status=$?
exit "$status"
