#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test with a file system of 64 KiB of its own, a disk that fills for real,
# named in ZELMO_SMALL_DISK. It is mounted in a mount namespace of the test's own,
# so it goes with the test and the machine's mounts are left alone: as root, or as
# an ordinary user inside a user namespace.
set -eu
if [ "$(id -u)" -eq 0 ]; then
    isolate="unshare --mount --propagation private"
else
    isolate="unshare --map-root-user --mount --propagation private"
fi
exec $isolate sh -c '
    disk=$(mktemp -d)
    mount -t tmpfs -o size=64k,mode=0755 zelmo-small-disk "$disk"
    status=0
    ZELMO_SMALL_DISK="$disk" "$@" || status=$?
    umount "$disk"
    rmdir "$disk"
    exit "$status"' on-small-disk "$@"
