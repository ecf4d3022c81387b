#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a blind user meets it: Orca, the screen reader, on a virtual X
# server with the accessibility bus, speech going to speech-dispatcher's dummy
# module, and the program driven by keys alone. Each step waits (at most 15 s) for
# what Orca says, read from Orca's debug file; the session fails at the first step
# Orca does not say what is expected, or if Orca announces anything after an
# incomplete Calcul, says the rule of underscores or hears a field change late.
# What Orca said is printed, step by step.
#
# The session is the test's own, whatever desktop runs it, and whatever screen
# reader runs there (x11-session.sh gives the X server, the home and the runtime
# folder). Orca refuses to start when another process named orca runs as the same
# user, a process list it reads with pgrep: this Orca runs in a process namespace of
# its own, where it is the only one, with a session bus of its own for the
# accessibility bus and speech-dispatcher. Where namespaces are refused, the
# session runs as before, and says why it fails should another Orca run.
#
# orca-session.sh ZELMO [LOG]: ZELMO, the program; LOG, where Orca's speech is
# kept (orca-speech.log in the current folder by default).
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    for tool in orca xvfb-run dbus-run-session xdotool unshare pgrep; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (scripts/test.sh installs it)" >&2
            exit 1
        }
    done
    # The namespace goes, and all in it, when the script is ended.
    alone=(unshare --pid --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || alone+=(--map-current-user)
    if ! "${alone[@]}" true 2>/dev/null; then
        alone=()
        if pgrep -u "$(id -u)" -x orca >/dev/null; then
            echo "Another Orca runs, and no process namespace can be made here to" \
                "run this session's own alongside it: the session cannot start." >&2
            exit 1
        fi
    fi
    exec "$(dirname "$(realpath "$0")")/x11-session.sh" "${alone[@]}" \
        dbus-run-session -- "$0" --inside "$@"
fi
shift
zelmo=$(realpath "$1")
speech_log=$(realpath "${2:-orca-speech.log}")
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
orca_pid=
zelmo_pid=
finish() {
    [ -n "$zelmo_pid" ] && kill "$zelmo_pid" 2>/dev/null
    [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null
    # speech-dispatcher was started for Orca in this session: it goes with it.
    local speechd_pid
    speechd_pid=$(cat "$work"/runtime/speech-dispatcher/pid/*.pid 2>/dev/null || true)
    [ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# A home of the session's own: Orca's settings, speech-dispatcher's set-up (the
# dummy module, its sound going nowhere) and the program's site files.
mkdir -p "$work/home" "$work/runtime" "$work/config/speech-dispatcher" "$work/orca" "$work/site"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo default_driver=null >"$HOME/.libao"

log="$work/orca-debug.log"
orca_python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
# Orca 43 (Debian 12) and Orca 48 (Debian 13) word a few things otherwise: where
# they differ, a step awaits the words of the Orca at hand. Its version is read from
# its package rather than from `orca --version`: a process named orca, even for a
# second, stops any other session's Orca from starting.
orca_version=$("$orca_python" -c 'from orca import orca_platform; print(orca_platform.version)')
[[ "$orca_version" =~ ^([0-9]+)\. ]] || {
    echo "Orca's version is not known: $orca_version" >&2
    exit 1
}
orca_major=${BASH_REMATCH[1]}

LANGUAGE=fr LANG=fr_FR.UTF-8 "$orca_python" "$here/orca-line-buffered.py" \
    --debug-file="$log" --user-prefs="$work/orca" >"$work/orca.out" 2>&1 &
orca_pid=$!

step_start=0 # the debug file's line where the current step began
heard=0 # the line of what Orca was last heard to say as awaited
step_name=
spoken() { grep -a "SPEECH OUTPUT: '" "$log" | sed "s/^.*SPEECH OUTPUT: '\(.*\)'.*$/\1/"; }
since_step() { tail -n +"$((step_start + 1))" "$log"; }

# step NAME: what follows is a new step; its speech is reported under its name.
step() {
    step_name=$1
    step_start=$(wc -l <"$log")
    heard=$step_start
    echo "== $step_name" | tee -a "$speech_log"
}

# says TEXT: waits until Orca says a line that starts with TEXT, after what it was
# last heard to say.
says() {
    local deadline=$((SECONDS + 15)) after found
    while :; do
        after=$(tail -n +"$((heard + 1))" "$log")
        found=$(grep -anF "SPEECH OUTPUT: '$1" <<<"$after") || [ $? -eq 1 ]
        [ -z "$found" ] || break
        if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$orca_pid" 2>/dev/null; then
            echo "FAILED: in \"$step_name\", Orca did not say \"$1\"; it said:" | tee -a "$speech_log"
            since_step | grep -a "SPEECH OUTPUT" | tee -a "$speech_log" >&2
            exit 1
        fi
        sleep 0.1
    done
    found=${found%%$'\n'*}
    heard=$((heard + ${found%%:*}))
}

# focus_back: once the message box is gone (the program shows no window but the main
# one), gives the main window the focus, as a desktop would. Given while the box is
# still shown, the focus would go to the box, Qt's modal window, and with no window
# manager nothing would bring it back once the box has closed.
focus_back() {
    local deadline=$((SECONDS + 15)) shown
    while :; do
        shown=$(xdotool search --onlyvisible --pid "$zelmo_pid" --name .) || [ $? -eq 1 ]
        [ "$shown" != "$window" ] || break
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAILED: in \"$step_name\", the message box stayed open" | tee -a "$speech_log"
            exit 1
        fi
        sleep 0.1
    done
    xdotool windowfocus "$window"
}

# report: prints what Orca said in this step.
report() {
    since_step | grep -a "SPEECH OUTPUT: '" | sed "s/^.*\(SPEECH OUTPUT: '.*'\).*$/  \1/" \
        | sed "s/{'established'.*$//" | tee -a "$speech_log"
}

: >"$speech_log"
deadline=$((SECONDS + 20))
# Orca 43 (Debian 12) says its start-up is complete; Orca 48 (Debian 13) that it
# starts its event loop.
until [ -f "$log" ] && grep -aqE "Startup complete|Starting Atspi main event loop" "$log"; do
    [ "$SECONDS" -lt "$deadline" ] || { cat "$work/orca.out" >&2; echo "Orca did not start" >&2; exit 1; }
    sleep 0.1
done

step "The window opens, the focus in the satellite position"
(cd "$work/site" && exec env LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$zelmo") >"$work/zelmo.out" 2>&1 &
zelmo_pid=$!
# No window manager gives the new window the focus: the session does, as one would,
# once the window is shown (X refuses the focus to a window not yet mapped).
windows=$(timeout 15 xdotool search --sync --onlyvisible --pid "$zelmo_pid" --name "Vantor")
window=${windows%%$'\n'*}
xdotool windowfocus "$window"
says "Position du satellite"
report

step "A field entered: Tab to the satellite's side"
xdotool key Tab
says "Satellite, est ou ouest"
report

step "A message: Calcul with the satellite incomplete"
xdotool key Tab
says "Calcul"
xdotool key space
says "Remplir les cases des coordonées satellite"
says "OK" # the box's button has the focus: Orca is in the box
report
step "The message closed (the window given the focus back, as a desktop would)"
xdotool key Return
focus_back
says "Calcul"
report
# Nothing announced: no notification read (Orca 43), no announcement sent (Qt 6.8).
said=$(spoken)
events=$(cat "$log")
if grep -aq "^notification" <<<"$said" \
    || grep -aqF "EVENT MANAGER: object:announcement for " <<<"$events"; then
    echo "FAILED: an incomplete Calcul announced something besides its message" | tee -a "$speech_log"
    exit 1
fi

step "A message: N typed in ns with no degrees"
xdotool key Tab Tab Tab
says "Latitude, nord ou sud"
xdotool type n
says "Remplir la case degrés."
says "OK"
report
step "That message closed: nothing late is heard of ns"
xdotool key Return
focus_back
says "Latitude, nord ou sud"
report
# A change Orca hears, where its debug file notes the event as it comes in (not
# where it notes handling one that came before, which Orca 48 may do late). The N
# typed was heard so before the message: the words sought are Orca's own.
if [ "$orca_major" -le 43 ]; then
    ns_field="[text | Latitude, nord ou sud]"
else
    ns_field="[text: 'Latitude, nord ou sud']"
fi
ns_changed="EVENT MANAGER: object:text-changed:insert for $ns_field in "
events=$(cat "$log")
if ! grep -aqF "$ns_changed" <<<"$events"; then
    echo "FAILED: Orca's debug file never noted ns changing as \"$ns_changed\"" \
        | tee -a "$speech_log"
    exit 1
fi
events=$(since_step)
if grep -aF "$ns_changed" <<<"$events"; then
    echo "FAILED: a change of ns came after the message closed" | tee -a "$speech_log"
    exit 1
fi

step "An automatic focus move: two digits in D move on to M"
xdotool key shift+Tab shift+Tab
says "Latitude, degrés"
xdotool type 48
says "Latitude, minutes"
report

step "The rest of the site and the satellite, typed"
xdotool type 51
says "Latitude, nord ou sud"
xdotool type n
xdotool key Tab
says "Longitude, degrés"
xdotool type 2
xdotool key Tab
says "Longitude, minutes"
xdotool type 21
says "Longitude, est ou ouest"
xdotool type e
says "Position du satellite"
xdotool type 13
xdotool key Tab
says "Satellite, est ou ouest"
xdotool type e
says "Calcul"
report

step "Calcul: the results said where the focus stays"
xdotool key space
results="Azimut 165,98 degrés, élévation 33 degrés"
if [ "$orca_major" -le 43 ]; then
    # Qt 6.4 shows a notification named by the results: Orca 43 reads it, role first.
    says "notification $results"
else
    # Qt 6.8 sends them as an announcement, which Orca 48 says as it is.
    says "$results"
    events=$(since_step)
    main_window="[frame: 'Vantor Azimut et Elévation']"
    announced=$(grep -aF "EVENT MANAGER: object:announcement for $main_window" <<<"$events") \
        || [ $? -eq 1 ]
    if ! grep -aqF ", $results)" <<<"$announced"; then
        echo "FAILED: the results were said, but not as the main window's announcement" \
            | tee -a "$speech_log"
        exit 1
    fi
fi
report

step "The About window, through F10 and the menu bar"
xdotool key F10
says "Fichier"
xdotool key Right Right
says "à propos..."
xdotool key Return
says "Info"
says "À propos de Zelmo"
report

step "The help window, after OK has closed the About window"
xdotool key Tab
says "OK"
xdotool key space
says "Calcul"
xdotool key F10
says "Fichier"
xdotool key Right
says "Aide"
xdotool key Return
says "Aide"
report

said=$(spoken)
if grep -aq "_____" <<<"$said"; then
    echo "FAILED: Orca read the rule of underscores" | tee -a "$speech_log"
    exit 1
fi
echo "Orca said what was expected at every step."
