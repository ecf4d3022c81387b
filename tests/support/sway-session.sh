#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a Wayland session of its own: sway without a screen, the
# command its client, as a desktop user's program is.
#
#   sway-session.sh [--stock] COMMAND [ARGS...]
#
# The windows float and overlap as on a desktop. sway honours a program's request
# to be activated (focus_on_window_activation focus), as GNOME and KWin do with a
# valid token; with --stock it keeps its own default and only marks the window
# urgent. The command gets WAYLAND_DISPLAY (the socket's whole path), HOME and
# XDG_RUNTIME_DIR (folders of its own), SWAYSOCK (for swaymsg),
# QT_QPA_PLATFORM=wayland, GDK_BACKEND=wayland, and ZELMO_SWAY_ACTIVATION: "focus",
# or "urgent" with --stock; no X server, session bus or sound server is named to
# it, whatever desktop it was started from (see session-environment.sh). One
# wtype stays open for the whole session: each wtype adds a virtual keyboard and
# removes it when it ends, and a program loses the first key that follows such a
# removal unless another keyboard stays. The command's status is
# the script's; the compositor's log is shown when the session fails to start.
#
# sway refuses to run as root: started by root, it runs as "nobody", and the
# command stays root's.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/session-environment.sh"
leave_the_desktop

activation=focus
if [ "${1:-}" = --stock ]; then
    activation=urgent
    shift
fi
[ $# -gt 0 ] || {
    echo "usage: $0 [--stock] COMMAND [ARGS...]" >&2
    exit 2
}

place=$(mktemp -d)
sway_pid=
keyboard_pid=
finish() {
    [ -z "$keyboard_pid" ] || kill "$keyboard_pid" 2>/dev/null || true
    if [ -n "$sway_pid" ]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$place"
}
trap finish EXIT
chmod 755 "$place"
mkdir -m 700 "$place/sway-runtime" "$place/command"
mkdir -m 755 "$place/home"

as_sway=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$place/sway-runtime" "$place/home"
    as_sway=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
fi

config="$place/config"
{
    echo "xwayland disable"
    echo "output HEADLESS-1 resolution 1280x800"
    echo 'for_window [app_id=".*"] floating enable'
    [ "$activation" = urgent ] || echo "focus_on_window_activation focus"
} >"$config"
chmod 644 "$config"

env -i PATH="$PATH" HOME="$place/home" XDG_RUNTIME_DIR="$place/sway-runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    "${as_sway[@]}" sway -c "$config" >"$place/sway.log" 2>&1 &
sway_pid=$!

# Ready when its socket for programs and its socket for swaymsg both answer.
started() {
    local sockets
    sockets=$(find "$place/sway-runtime" -maxdepth 1 -type s -printf '%f\n')
    local display ipc
    display=$(grep '^wayland-[0-9]*$' <<<"$sockets") || return 1
    ipc=$(grep '^sway-ipc\.' <<<"$sockets") || return 1
    export WAYLAND_DISPLAY="$place/sway-runtime/$display"
    export SWAYSOCK="$place/sway-runtime/$ipc"
    swaymsg -t get_version >/dev/null 2>&1
}
for _ in $(seq 200); do
    kill -0 "$sway_pid" 2>/dev/null || break
    ! started || break
    sleep 0.1
done
if ! kill -0 "$sway_pid" 2>/dev/null || ! started; then
    echo "sway did not start:" >&2
    tail -n 40 "$place/sway.log" >&2
    exit 1
fi

own_folders "$place/command"
export QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland
export ZELMO_SWAY_ACTIVATION=$activation

# Two sleeps: one sleep over about 2147 s overflows in wtype.
wtype -s 3000000 -s 3000000 &
keyboard_pid=$!

status=0
"$@" || status=$?
exit "$status"
