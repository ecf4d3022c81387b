#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu's launcher (data/zelmo-from-menu.in), run as the menu runs it, starting
# the real program off screen: where the program runs (its working folder, read
# from /proc), with XDG_DATA_HOME set, unset, empty and relative; and, where the
# folder cannot be made, a French reason and no program started.
#
# Whatever desktop runs the test, nothing reaches it: the reason the launcher
# gives is not sent to that desktop's notifications.
#
# launcher.sh LAUNCHER ZELMO: LAUNCHER starts ZELMO, the program just built.
set -euo pipefail
launcher=$(realpath "$1")
zelmo=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/../support/session-environment.sh"
leave_the_desktop

work=$(mktemp -d)
started=
finish() {
    [ -z "$started" ] || kill "$started" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
mkdir "$work/session"
own_folders "$work/session"

# run_from_menu ENV...: starts the launcher with that environment (env's
# arguments) from the menu's folder, /, and sets folder to the working folder
# the program then runs in.
run_from_menu() {
    (cd / && exec env -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen "$@" "$launcher") \
        >"$work/out" 2>&1 &
    started=$!
    local deadline=$((SECONDS + 15)) exe=
    until exe=$(readlink "/proc/$started/exe") && [ "$exe" = "$zelmo" ]; do
        if ! kill -0 "$started" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$work/out" >&2
            echo "the launcher did not start $zelmo ($*)" >&2
            exit 1
        fi
        sleep 0.05
    done
    folder=$(readlink "/proc/$started/cwd")
    kill "$started"
    wait "$started" 2>/dev/null || true
    started=
}

# expect WHAT ACTUAL EXPECTED
expect() {
    if [ "$2" != "$3" ]; then
        echo "$1: $2, not $3" >&2
        exit 1
    fi
    echo "$1: $2"
}

home=$work/home
mkdir "$home"
run_from_menu HOME="$home" XDG_DATA_HOME="$work/data"
expect "XDG_DATA_HOME set" "$folder" "$work/data/zelmo"
run_from_menu HOME="$home"
expect "XDG_DATA_HOME unset" "$folder" "$home/.local/share/zelmo"
rm -r "$home/.local"
run_from_menu HOME="$home" XDG_DATA_HOME=
expect "XDG_DATA_HOME empty" "$folder" "$home/.local/share/zelmo"
run_from_menu HOME="$home" XDG_DATA_HOME=data
expect "XDG_DATA_HOME relative, ignored" "$folder" "$home/.local/share/zelmo"
# The folder made once is kept, and the home folder holds nothing else.
expect "Home folder afterwards" "$(cd "$home" && find . | sort | tr '\n' ' ')" \
    ". ./.local ./.local/share ./.local/share/zelmo "

# A file where the folder should be: no program, a reason, a failed status.
touch "$work/file"
status=0
(cd / && exec env HOME="$home" XDG_DATA_HOME="$work/file" PATH=/usr/bin:/bin \
    QT_QPA_PLATFORM=offscreen "$launcher") >"$work/out" 2>&1 || status=$?
said=$(cat "$work/out")
expect "Folder that cannot be made: status" "$status" 1
reason="Zelmo ne démarre pas : le dossier $work/file/zelmo, où il garde le site, ne peut pas être créé ou ouvert."
[[ "$said" == *"$reason"* ]] || {
    echo "Folder that cannot be made: said \"$said\"" >&2
    exit 1
}
echo "Folder that cannot be made: \"$reason\""
