#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Whether the program's beep reaches the sound server, in a desktop session of
# its own with a PulseAudio whose only output is a null sink, recorded from that
# sink's monitor. The program is typed into as a user would: an accepted
# character in the satellite position, then a refused one, which beeps, then
# Calcul with the satellite position empty, which beeps and says so. The first
# recording must be silent, the other two heard, or, where the beep is Qt's own
# and not the sound server's (X11), silent too: no second beep from the sound
# theme. The levels of the recordings are printed.
#
# bell-session.sh wayland|x11 ZELMO heard|silent
#   wayland: a headless sway (sway-session.sh); x11: a virtual X server
#   (x11-session.sh). Each is the session's own, whatever desktop runs the script.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --inside ]; then
    [ $# -eq 3 ] || {
        echo "usage: $0 wayland|x11 ZELMO heard|silent" >&2
        exit 2
    }
    tools=(pulseaudio pactl parec sox)
    case $1 in
    wayland) tools+=(sway wtype swaymsg) ;;
    x11) tools+=(xvfb-run xdotool) ;;
    *)
        echo "no such session: $1" >&2
        exit 2
        ;;
    esac
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (scripts/test.sh installs it)" >&2
            exit 1
        }
    done
    if [ "$1" = wayland ]; then
        exec "$here/sway-session.sh" "$0" --inside "$@"
    fi
    exec "$here/x11-session.sh" "$0" --inside "$@"
fi
shift
session=$1
zelmo=$(realpath "$2")
expected=$3

work=$(mktemp -d)
pulse_pid=
zelmo_pid=
recorder_pid=
finish() {
    [ -z "$recorder_pid" ] || kill "$recorder_pid" 2>/dev/null || true
    [ -z "$zelmo_pid" ] || kill "$zelmo_pid" 2>/dev/null || true
    if [ -n "$pulse_pid" ]; then
        kill "$pulse_pid" 2>/dev/null || true
        wait "$pulse_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
mkdir -m 700 "$work/pulse" "$work/home"
mkdir "$work/site"

# A sound server of our own, whatever the machine has: one null sink, and the
# socket for programs.
cat >"$work/default.pa" <<'PA'
load-module module-native-protocol-unix
load-module module-null-sink sink_name=zelmo
set-default-sink zelmo
PA
env HOME="$work/home" XDG_RUNTIME_DIR="$work/pulse" pulseaudio --daemonize=no -n \
    -F "$work/default.pa" --exit-idle-time=-1 --log-target=stderr >"$work/pulse.log" 2>&1 &
pulse_pid=$!
export PULSE_SERVER="unix:$work/pulse/pulse/native"
deadline=$((SECONDS + 15))
until pactl info >/dev/null 2>&1; do
    if ! kill -0 "$pulse_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        tail -n 20 "$work/pulse.log" >&2
        echo "PulseAudio did not start" >&2
        exit 1
    fi
    sleep 0.1
done

(cd "$work/site" && exec "$zelmo") >"$work/zelmo.out" 2>&1 &
zelmo_pid=$!
# The main window, shown and given the keyboard: sway gives a new window the
# focus; on the bare X server the session gives it, as orca-session.sh does.
deadline=$((SECONDS + 15))
if [ "$session" = wayland ]; then
    until tree=$(swaymsg -t get_tree) && [[ "$tree" == *"\"pid\": $zelmo_pid,"* ]]; do
        [ "$SECONDS" -lt "$deadline" ] || { cat "$work/zelmo.out" >&2; echo "no Zelmo window" >&2; exit 1; }
        sleep 0.1
    done
    type_text() { wtype "$1"; }
    press() { for key in "$@"; do wtype -k "$key"; done; }
else
    windows=$(timeout 15 xdotool search --sync --onlyvisible --pid "$zelmo_pid")
    xdotool windowfocus --sync "${windows%%$'\n'*}"
    type_text() { xdotool type "$1"; }
    press() { xdotool key "$@"; }
fi
sleep 0.5

# record FILE COMMAND...: runs the command (what the user does) while the null
# sink's monitor is recorded into FILE (16-bit mono at 44.1 kHz), from once the
# recording runs to 2 s later.
rate=44100
record() {
    local file=$1 size
    parec -d zelmo.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
        "$file" &
    recorder_pid=$!
    deadline=$((SECONDS + 10))
    until size=$(stat -c %s "$file" 2>/dev/null) && [ "$size" -ge $((rate / 5)) ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the null sink's monitor is not recorded" >&2; exit 1; }
        sleep 0.05
    done
    "${@:2}"
    until size=$(stat -c %s "$file") && [ "$size" -ge $((rate / 5 + 2 * 2 * rate)) ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the recording stalled" >&2; exit 1; }
        sleep 0.05
    done
    kill -INT "$recorder_pid"
    wait "$recorder_pid" || true
    recorder_pid=
}

# level FILE: the peak and RMS amplitudes of a recording, between 0 and 1.
level() {
    local stats peak rms
    stats=$(sox -t raw -r $rate -e signed -b 16 -c 1 "$1" -n stat 2>&1)
    peak=$(sed -n 's/^Maximum amplitude: *//p' <<<"$stats")
    rms=$(sed -n 's/^RMS *amplitude: *//p' <<<"$stats")
    echo "$peak $rms"
}

record "$work/accepted.raw" type_text 5
record "$work/refused.raw" type_text a
# The satellite position, emptied, then eo2, then Calcul in the tab order.
record "$work/calcul.raw" press Tab Tab space
kill -0 "$zelmo_pid" 2>/dev/null || { cat "$work/zelmo.out" >&2; echo "Zelmo ended" >&2; exit 1; }

read -r quiet_peak quiet_rms < <(level "$work/accepted.raw")
read -r bell_peak bell_rms < <(level "$work/refused.raw")
read -r calcul_peak calcul_rms < <(level "$work/calcul.raw")
echo "$session, accepted character: peak $quiet_peak, RMS $quiet_rms"
echo "$session, refused character:  peak $bell_peak, RMS $bell_rms"
echo "$session, incomplete Calcul:  peak $calcul_peak, RMS $calcul_rms"

# Nothing playing, a null sink gives zeros; the sound theme's bell peaks near 0.3.
silent() { awk -v peak="$1" 'BEGIN { exit !(peak < 0.001) }'; }
heard() { awk -v peak="$1" -v rms="$2" 'BEGIN { exit !(peak > 0.05 && rms > 0.002) }'; }
silent "$quiet_peak" || { echo "sound when nothing beeps" >&2; exit 1; }
if [ "$expected" = heard ]; then
    heard "$bell_peak" "$bell_rms" || { echo "the refused character's beep was not heard" >&2; exit 1; }
    heard "$calcul_peak" "$calcul_rms" || { echo "the incomplete Calcul's beep was not heard" >&2; exit 1; }
else
    if ! silent "$bell_peak" || ! silent "$calcul_peak"; then
        echo "the sound server heard a beep that Qt makes" >&2
        exit 1
    fi
fi
echo "Beep in a $session session: $expected, as expected"
