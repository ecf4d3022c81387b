#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build under Wine, on a virtual X server, as a user meets it:
#  1. zelmo.exe, unzipped alone into an empty folder, is typed into key by key
#     (the Paris example, then the site saved), its controls clicked by name where
#     the tour program says they lie: its results are copied out through the
#     clipboard, and Lat and Long must appear beside it;
#  2. zelmo.exe started where Lat holds a letter with no degrees: the message box
#     it shows before its window has the globe in its title bar, as the screen
#     shows it, and gives the globe to the X desktop; its picture is
#     startup-box.png;
#  3. the tour program types the same example, checks its results and photographs
#     each window.
#
#   scripts/windows-tour.sh ZIP FOLDER [--tour-only]
#   scripts/windows-tour.sh INSTALLED FOLDER     only 1., in the installed zelmo.exe's folder
#
# leaves what it saw in build/FOLDER. Needs the Windows build (scripts/windows.sh)
# and a Wine prefix in $WINEPREFIX.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

given=$(realpath "$1") # the zip, or the folder of an installed zelmo.exe
out="$PWD/build/$2"
if [ -z "${ZELMO_ON_XVFB:-}" ]; then
    rm -rf "$out"
    mkdir -p "$out/alone" "$out/screen"
    ZELMO_ON_XVFB=1 ZELMO_SCREEN_DIR="$out/screen" on_virtual_display 1024x768 timeout 300 "$0" "$@"
    exit
fi

# The programs get French numbers through env, not bash: bash would warn where the
# French locale is not generated, and Wine takes the Windows locale from the name.

# Keys reach a Wine window a little after they are sent, and a focus move made by
# the program a little after the key that caused it: each key waits its turn.
key() { xdotool key --window "$window" --delay 150 "$@"; sleep 0.3; }
type_text() { xdotool type --window "$window" --delay 200 "$1"; sleep 0.5; }

tour="$PWD/build/windows/zelmo-tour.exe"

# read_places: where each named control of the main window lies, as the tour
# program finds it when it opens the window the same way, in this prefix at this
# display scale: a line per control, its name then its rectangle in pixels from the
# top-left corner of the window's whole rectangle, frame and all (the window's own
# line first). Read in an empty folder of its own, so that no site is loaded.
read_places() {
    mkdir -p "$out/places"
    if ! places=$(cd "$out/places" && env LC_ALL=fr_FR.UTF-8 timeout 60 wine "$tour" --places \
        | tr -d '\r'); then
        echo "The tour program could not say where the controls lie: $places" >&2
        return 1
    fi
    echo "$places" >"$out/places.txt"
}

# place NAME: the rectangle of the control of that name, "left top width height".
place() {
    local found
    found=$(awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }' <<<"$places")
    if [ -z "$found" ] || [ "$(wc -l <<<"$found")" -ne 1 ]; then
        echo "The main window has no control named $1, or several (see $out/places.txt)" >&2
        return 1
    fi
    echo "$found"
}

# check_frame: the X window Wine made is the window's whole rectangle, frame and
# all, which is what the places are measured from and what xdotool moves the
# pointer within; a window of another size would take every click elsewhere.
check_frame() {
    local geometry frame
    geometry=$(xdotool getwindowgeometry --shell "$window")
    geometry="$(sed -n 's/^WIDTH=//p' <<<"$geometry") $(sed -n 's/^HEIGHT=//p' <<<"$geometry")"
    frame=$(place Zelmo)
    if [ "$geometry" != "${frame#0 0 }" ]; then
        echo "The X window is $geometry pixels, the window ${frame#0 0 }: clicks would miss" >&2
        return 1
    fi
}

# click NAME: a click in the middle of the main window's control of that name.
click() {
    local rectangle left top width height
    rectangle=$(place "$1")
    read -r left top width height <<<"$rectangle"
    xdotool mousemove --window "$window" $((left + width / 2)) $((top + height / 2)) click 1
    sleep 0.3
}

# copy NAME: the text of the main window's control of that name onto the
# clipboard, as a user copies it: selected whole and copied. The clipboard is
# emptied first, so that a copy that did not happen reads as nothing.
copy() {
    xclip -selection clipboard -i /dev/null >/dev/null 2>&1
    click "$1"
    key ctrl+a ctrl+c
}

# find_window TITLE: the id of the window whose title starts so, waited for up to a
# minute. A search reads every window's title, and dies of an X error when Wine
# destroys a window of its own in between (seen once in six runs on a busy machine):
# it is then simply made again.
find_window() {
    local found deadline=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(xdotool search --name "^$1" 2>/dev/null) || found=
        if [ -n "$found" ]; then
            echo "${found%%$'\n'*}"
            return
        fi
        sleep 0.2
    done
    echo "No window titled \"$1…\" within a minute" >&2
    return 1
}

# type_session FOLDER: the Paris example typed into the zelmo.exe there, started
# in that folder, and the site saved beside it. Each focus move the program makes
# by itself is left to it, and the next key goes where it should have gone: a move
# that did not happen spoils the result. Other controls are clicked by name.
type_session() {
    local folder=$1
    read_places
    echo "Folder before: $(ls -A "$folder" | tr '\n' ' ')"
    (cd "$folder" && env LC_ALL=fr_FR.UTF-8 timeout 120 wine ./zelmo.exe >/dev/null 2>&1) &
    window=$(find_window "Vantor Azimut et")
    sleep 2
    xdotool windowfocus --sync "$window"
    check_frame

    type_text 13 # the window opens in the satellite position
    click efface # the site afresh, whatever the files held; on to D by itself
    type_text 48 # on to M by itself
    type_text 51 # on to ns by itself
    type_text n
    key Tab # ns never moves on by itself
    type_text 2
    key Tab # nor does a one-digit degree
    type_text 21 # on to eo by itself
    type_text e # back to D3 by itself
    key Tab # eo2
    type_text e # on to Calcul by itself
    key space # Calcul, where the focus went
    local azimuth elevation
    copy Azdg
    azimuth=$(xclip -o -selection clipboard)
    copy Eldg
    elevation=$(xclip -o -selection clipboard)
    echo "zelmo.exe: Azimut $azimuth, Elévation $elevation"
    click Enreg
    sleep 1
    echo "Folder after: $(ls -A "$folder" | tr '\n' ' ')"
    echo "  Lat:  $(od -An -c "$folder/Lat" | tr -s ' ')"
    echo "  Long: $(od -An -c "$folder/Long" | tr -s ' ')"
    click Q
    wait

    if [ "$azimuth" != "165,98" ] || [ "$elevation" != "33" ]; then
        echo "Expected: Azimut 165,98, Elévation 33"
        return 1
    fi
    [ "$(cat "$folder/Lat")" = $'"48","51","N"\r' ] \
        && [ "$(cat "$folder/Long")" = $'"2","21","E"\r' ]
}

# startup_box FOLDER: the zelmo.exe there, copied into a folder whose Lat holds the
# letter N and no degrees, shows "Remplir la case degrés." before its window: the
# box is photographed with its frame and its icons read from the X desktop, then
# closed with Enter, and the program with Quitter.
startup_box() {
    local folder="$out/startup-box" box geometry status=0
    mkdir -p "$folder"
    cp "$1/zelmo.exe" "$folder/"
    printf '"","","N"\r\n' >"$folder/Lat"
    (cd "$folder" && env LC_ALL=fr_FR.UTF-8 timeout 120 wine ./zelmo.exe >/dev/null 2>&1) &
    box=$(find_window 'Zelmo$')
    xdotool mousemove 0 0 # the pointer, which the screen image holds, off the box
    sleep 2
    geometry=$(xdotool getwindowgeometry --shell "$box")
    xprop -id "$box" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON \
        >"$out/startup-box-icons.txt"
    /usr/bin/python3 scripts/check-window-icon.py "$ZELMO_SCREEN_DIR/Xvfb_screen0" \
        "$(sed -n 's/^X=//p' <<<"$geometry")" "$(sed -n 's/^Y=//p' <<<"$geometry")" \
        "$(sed -n 's/^WIDTH=//p' <<<"$geometry")" "$(sed -n 's/^HEIGHT=//p' <<<"$geometry")" \
        "$out/startup-box-icons.txt" "$out/startup-box.png" || status=$?
    echo "  $out/startup-box.png"
    # The box goes as Enter reaches it: the key's release may find it gone.
    xdotool key --window "$box" Return 2>/dev/null || true
    window=$(find_window "Vantor Azimut et")
    sleep 2
    click Q
    wait
    return "$status"
}

run_alone() {
    (cd "$out/alone" && cmake -E tar xf "$given")
    local folder
    folder=$(dirname "$(find "$out/alone" -name zelmo.exe)")
    type_session "$folder"
    echo "The message box at start-up:"
    startup_box "$folder"
}

run_tour() {
    (cd "$out" && env LC_ALL=fr_FR.UTF-8 timeout 180 wine "$tour" | tr -d '\r')
}

if [ -d "$given" ]; then
    type_session "$given"
    exit
fi
[ "${3:-}" = "--tour-only" ] || run_alone
run_tour | tee "$out/tour.log"
