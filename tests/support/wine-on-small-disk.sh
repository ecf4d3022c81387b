#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program built for Windows under Wine with a drive E: that is a file
# system of 64 KiB of its own, a disk that fills for real: Windows then says
# ERROR_DISK_FULL, as for a full USB stick. The drive is named to the test in
# ZELMO_SMALL_DISK. It is mounted in a mount namespace of the test's own, with a
# Wine prefix (and so a Wine server) of its own that sees it.
set -eu
program=$1
shift
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
cp "$program" "$place/"
mkdir "$place/disk"
if [ "$(id -u)" -eq 0 ]; then
    isolate="unshare --mount --propagation private"
else
    isolate="unshare --map-root-user --mount --propagation private"
fi
status=0
(cd "$place" && env -u DISPLAY WINEPREFIX="$place/wine" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" ZELMO_SMALL_DISK='E:\' $isolate sh -c '
    mount -t tmpfs -o size=64k,mode=0755 zelmo-small-disk disk
    wineboot -i >/dev/null 2>&1
    ln -s "$PWD/disk" "$WINEPREFIX/dosdevices/e:"
    status=0
    wine "$0" -o output.txt,txt "$@" >/dev/null 2>&1 || status=$?
    wineserver -k 2>/dev/null || true
    umount disk
    exit "$status"' "./$(basename "$program")" "$@") || status=$?
cat "$place/output.txt" 2>/dev/null || echo "no output from $program"
exit "$status"
