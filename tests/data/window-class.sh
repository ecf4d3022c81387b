#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# What ties the program's windows to its menu entry, as the desktop sees it: the
# class of the X11 window (WM_CLASS, read with xprop on a virtual X server) is the
# entry's StartupWMClass, and the Wayland application id (from sway's tree) is
# the entry's name without ".desktop". Both sessions are the test's own, whatever
# desktop runs it (tests/support/x11-session.sh and sway-session.sh).
#
# window-class.sh ZELMO DESKTOP_ENTRY
set -euo pipefail
here=$(dirname "$(realpath "$0")")

if [ "${1:-}" = --x11 ]; then
    zelmo=$2
    work=$(mktemp -d)
    (cd "$work" && exec "$zelmo") >/dev/null 2>&1 &
    pid=$!
    windows=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid")
    xprop -id "${windows%%$'\n'*}" WM_CLASS || status=$?
    kill "$pid"
    rm -rf "$work"
    exit "${status:-0}"
fi
if [ "${1:-}" = --wayland ]; then
    zelmo=$2
    work=$(mktemp -d)
    (cd "$work" && exec "$zelmo") >/dev/null 2>&1 &
    pid=$!
    deadline=$((SECONDS + 15))
    until tree=$(swaymsg -t get_tree) && [[ "$tree" == *"\"pid\": $pid,"* ]]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "no window" >&2; exit 1; }
        sleep 0.1
    done
    kill "$pid"
    rm -rf "$work"
    # The node of the program's window: its app_id follows its pid.
    node=${tree#*\"pid\": "$pid",}
    sed -n 's/^ *"app_id": "\(.*\)",$/\1/p' <<<"$node" | sed -n 1p
    exit 0
fi

zelmo=$(realpath "$1")
entry=$(realpath "$2")
entry_text=$(cat "$entry")
startup_class=$(sed -n 's/^StartupWMClass=//p' <<<"$entry_text")
entry_id=$(basename "$entry" .desktop)

x11=$("$here/../support/x11-session.sh" "$0" --x11 "$zelmo")
# WM_CLASS(STRING) = "instance", "class"
x11_class=$(sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p' <<<"$x11")
echo "X11: $x11 (StartupWMClass=$startup_class)"
if [ -z "$startup_class" ] || [ "$x11_class" != "$startup_class" ]; then
    echo "the X11 class is not the menu entry's StartupWMClass" >&2
    exit 1
fi
app_id=$("$here/../support/sway-session.sh" "$0" --wayland "$zelmo")
echo "Wayland: app_id $app_id (entry $entry_id.desktop)"
[ "$app_id" = "$entry_id" ] || {
    echo "the Wayland app_id does not name the menu entry" >&2
    exit 1
}
