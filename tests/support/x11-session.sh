#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in an X11 session of its own: a virtual X server (1024×768, 24
# bits), no window manager, whatever desktop the command was started from.
#
#   x11-session.sh COMMAND [ARGS...]
#
# The command gets DISPLAY and XAUTHORITY (the virtual server's), HOME and
# XDG_RUNTIME_DIR (folders of its own), QT_QPA_PLATFORM=xcb and GDK_BACKEND=x11;
# no session bus, sound server or Wayland compositor is named to it (see
# session-environment.sh). The command's status is the script's.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/session-environment.sh"

[ $# -gt 0 ] || {
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
}
command -v xvfb-run >/dev/null || {
    echo "xvfb-run is missing (scripts/test.sh installs it)" >&2
    exit 1
}

leave_the_desktop
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
own_folders "$place"
export QT_QPA_PLATFORM=xcb GDK_BACKEND=x11

status=0
xvfb-run -a -s "-screen 0 1024x768x24" "$@" || status=$?
exit "$status"
