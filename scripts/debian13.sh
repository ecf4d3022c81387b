#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Zelmo on Debian 13 ("trixie"), from this Debian 12 machine: in a trixie root,
# on a copy of the source tree, the build with warnings as errors and every test,
# clang-tidy and clazy, the package and its checks, and the README's run.sh (the
# headless tour). Then the package built on this machine is installed there and
# the program started, offscreen, as a user upgrading to Debian 13 would start it.
#
# The root is made once by mmdebstrap, from the mirror this machine's apt uses,
# with the packages test.sh installs, and kept as a tarball in
# ${XDG_CACHE_HOME:-~/.cache}/zelmo named after that list: a changed list makes a
# new one. Every run unpacks a fresh copy and throws it away afterwards. Beside the
# tarball, and named alike, ccache keeps what the root's compilers made, so that a
# run compiles only what changed since the last one; clang-tidy and clazy look at
# every file again, over the build's compile database (analyse.sh). Inside, it
# runs in mount, PID and network namespaces of its own: nothing is mounted on this
# machine. On Debian 13 itself there is nothing to add: the other stages ran there.
#
#   scripts/debian13.sh [PACKAGE.deb]   the Debian 12 package to install (default:
#                                       built here by debian-package.sh)
#
# Status 77: skipped, as the machine runs Debian 13 already, or refuses the
# namespaces the root runs in.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

suite=trixie
# Where the tree is copied inside the root, and the Debian 12 package.
inside_tree=/src/zelmo
inside_deb=/var/tmp/bookworm/zelmo.deb

# What runs inside the root, from the copied tree.
if [ "${1:-}" = "--inside" ]; then
    # step NAME COMMAND...: runs the command under a heading, and says how long it took.
    step() {
        local started=$SECONDS
        echo "-- $1"
        shift
        "$@"
        echo "-- ($((SECONDS - started)) s)"
    }
    release=$(. /etc/os-release && echo "$PRETTY_NAME")
    # The tests in real desktop sessions (label session: sway as "nobody", a
    # PulseAudio, a virtual X server) are not tried in this root yet.
    build_and_test() {
        cmake --preset default
        cmake --build --preset default
        echo "(The desktop sessions, label session, are not run on Debian 13 yet)"
        # Not through the default test preset: it leaves out the Wayland session
        # (label wayland), which runs here, and ctest would leave out only the tests
        # that both its exclusion and this one name.
        ctest --test-dir build/default --output-on-failure -LE session
    }
    step "$release: build with warnings as errors, and every test but the desktop sessions" \
        build_and_test
    step "clang-tidy and clazy, over the default build's compile database" scripts/analyse.sh
    step "The package and its checks" scripts/check-package.sh
    step "./scripts/run.sh, which runs the headless tour here" scripts/run.sh
    echo "-- The Debian 12 package installed and its program started (offscreen)"
    quietly dpkg -i "$inside_deb"
    dpkg-query -W -f='${Package} ${Version} ${Status}\n' zelmo
    cd "$(mktemp -d)"
    status=0
    QT_QPA_PLATFORM=offscreen timeout 5 zelmo >output 2>&1 || status=$?
    # Status 124: still running after five seconds, when timeout stopped it. Nothing
    # said but the offscreen platform's notes of what it leaves out.
    said=$(grep -v '^This plugin does not support ' output) || [ $? -eq 1 ]
    if [ "$status" -ne 124 ] || [ -n "$said" ]; then
        echo "The program ended with status $status before it was stopped, or said:" >&2
        cat output >&2
        exit 1
    fi
    echo "zelmo started, and was still running when stopped after five seconds."
    exit 0
fi

if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = "$suite" ]; then
    echo "Skipped: this machine runs Debian 13 already, and the other stages of the run ran"
    echo "on it; a Debian 13 root inside it would only repeat them."
    exit 77
fi

install_packages mmdebstrap zstd uidmap

# The root runs in namespaces of its own, which a container may not allow (the
# stage needs root, /proc mounted and the right to make mount, PID and network
# namespaces). Where they are refused, it says so and ends
# with status 77, which test.sh counts as skipped.
if ! refused=$(as_root unshare --mount --pid --net --fork --propagation private -- true 2>&1); then
    echo "Skipped: the Debian 13 root cannot run here, as this machine refuses to make" >&2
    echo "mount, PID and network namespaces (${refused:-no reason given}). Run the test" >&2
    echo "command as root on the machine itself, or in a container allowed to make them." >&2
    exit 77
fi

# The mirror this machine's apt uses for its own release (a deb822 .sources file
# or sources.list); Debian's main one where none is found.
host_mirror() {
    local codename files=() file mirror
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
        [ -f "$file" ] && files+=("$file")
    done
    if [ ${#files[@]} -eq 0 ]; then
        echo http://deb.debian.org/debian
        return
    fi
    mirror=$(awk -v suite="$codename" '
        function take() {
            if (found == "" && types ~ /(^| )deb( |$)/ && suites ~ (" " suite " ")) found = uri
            types = ""; suites = ""; uri = ""
        }
        FNR == 1 { take() }
        FILENAME ~ /\.sources$/ {
            if ($0 ~ /^[ \t]*$/) { take(); next }
            key = tolower($1); value = $0; sub(/^[^:]*:/, "", value)
            if (key == "types:") types = value " "
            if (key == "suites:") suites = value " "
            if (key == "uris:") uri = $2
            next
        }
        $1 == "deb" {
            line = $0; sub(/\[[^]]*\]/, "", line); split(line, field)
            if (found == "" && field[3] == suite) found = field[2]
        }
        END { take(); print found }' "${files[@]}")
    echo "${mirror:-http://deb.debian.org/debian}"
}

mirror=$(host_mirror)
packages=("${build_packages[@]}" "${test_packages[@]}" ccache)
options=(--mode=unshare --variant=minbase "--include=$(IFS=,; echo "${packages[*]}")")
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zelmo"
key=$(printf '%s\n' "$suite" "$mirror" "${options[@]}" | sha256sum | cut -c1-16)
tarball="$cache/debian13-root-$key.tar.zst"
compiled="$cache/debian13-ccache-$key"
if [ ! -f "$tarball" ]; then
    echo "Making the Debian 13 root once, from $mirror (a few minutes): $tarball"
    mkdir -p "$cache"
    rm -f "$cache/debian13-root-new.tar.zst"
    quietly mmdebstrap "${options[@]}" "$suite" "$cache/debian13-root-new.tar.zst" "$mirror"
    mv "$cache/debian13-root-new.tar.zst" "$tarball"
    # The roots of other package lists, and what their compilers made, are not used again.
    for old in "$cache"/debian13-root-*.tar.zst "$cache"/debian13-ccache-*; do
        [ "$old" = "$tarball" ] || [ "$old" = "$compiled" ] || rm -rf "$old"
    done
fi
mkdir -p "$compiled"

deb=${1:-}
if [ -z "$deb" ]; then
    scripts/debian-package.sh
    deb=$(cat build/package/release-files.txt)
fi
[ -f "$deb" ] || { echo "No package $deb" >&2; exit 1; }

work=$(mktemp -d)
root="$work/root"
trap 'as_root rm -rf --one-file-system "$work"' EXIT
as_root mkdir "$root"
as_root tar --zstd -xpf "$tarball" -C "$root"
as_root mkdir -p "$root$inside_tree" "$(dirname "$root$inside_deb")" "$root/var/cache/zelmo-ccache"
as_root cp "$deb" "$root$inside_deb"
# The tree as it is now, uncommitted changes included, without what was built from it.
if git rev-parse --git-dir >/dev/null 2>&1; then
    files=()
    while IFS= read -r -d '' file; do
        [ -e "$file" ] || [ -L "$file" ] && files+=("$file")
    done < <(git ls-files -z --cached --others --exclude-standard)
    printf '%s\0' "${files[@]}" | tar --null -T - -cf - | as_root tar -xf - -C "$root$inside_tree"
else
    tar --exclude=./build --exclude=./dist -cf - . | as_root tar -xf - -C "$root$inside_tree"
fi

# The root is a mount point of its own, as / is on a machine: the tests that make a
# private mount namespace need it. A network namespace of its own too: nothing inside
# needs the network, and its virtual X servers cannot meet this machine's.
as_root unshare --mount --pid --net --fork --propagation private -- bash -euo pipefail -c '
    root=$1
    compiled=$2
    shift 2
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --bind "$compiled" "$root/var/cache/zelmo-ccache"
    exec chroot "$root" "$@"' bash "$root" "$compiled" \
    /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" SOURCE_DATE_EPOCH="$(commit_epoch)" \
    CCACHE_DIR=/var/cache/zelmo-ccache CCACHE_MAXSIZE=1G CMAKE_CXX_COMPILER_LAUNCHER=ccache \
    "$inside_tree/scripts/debian13.sh" --inside
