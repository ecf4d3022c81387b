# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts: install what is missing, run on a virtual display.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
# leave_the_desktop: what the developer's own desktop exported, forgotten.
source tests/support/session-environment.sh

# Debian packages the program needs to build and run, its tests configured with
# it (Qt's private headers: the tests that switch accessibility on, as Qt's own
# tests do; locales: the tour's French locale, where the system has not generated it).
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-translations-l10n
    fonts-liberation2 xvfb xauth locales)
# What test.sh adds: the formatter, the licence linter, the analysers, the package
# checks, the sanitizers' runtime, the screen reader with what it runs on, and a
# platform theme that gives Qt a dark desktop's scheme.
test_packages=(clang-format clang-tidy clazy reuse desktop-file-utils appstream lintian dpkg-dev
    devscripts clang libclang-rt-dev orca at-spi2-core dbus-daemon xdotool qt6ct)
# The beep as the user hears it: the sound theme played through libcanberra, a
# PulseAudio with a null sink that records it, and sox that measures it, in a
# Wayland session (sway, wtype, Qt's Wayland plugin); xprop, the class an X11
# window reports.
test_packages+=(libcanberra0 libcanberra-pulse sound-theme-freedesktop pulseaudio
    pulseaudio-utils sox sway wtype qt6-wayland x11-utils)
# The Wayland stage: foot, the other program the user goes to, and grim, a
# picture of the screen.
test_packages+=(foot grim)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages that are not installed yet; quick when nothing is missing.
install_packages() {
    local missing=()
    for package in "$@"; do
        [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" == *"ok installed" ]] \
            || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        # Another apt or dpkg at work holds the lock for a while: wait for it.
        as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install \
            -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# quietly COMMAND...: runs the command with its output set aside. Should it fail,
# its last lines go to the error output and its status is returned, so that the
# reason is seen and not the next command tripping over what is missing.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "Failed (exit $status): $*" >&2
        tail -n 40 "$log" >&2
    fi
    rm -f "$log"
    return "$status"
}

# on_virtual_display WIDTHxHEIGHT COMMAND...: runs the command on an X server of
# its own, with no window manager, whatever desktop the scripts were started from:
# a platform, compositor or bus that the developer's session names would take the
# program elsewhere (a Windows program under Wine reads QT_QPA_PLATFORM too). With
# ZELMO_SCREEN_DIR set, the server keeps its screen in that folder as an XWD image,
# Xvfb_screen0: what a window looks like, frame and all.
on_virtual_display() {
    local screen=$1
    shift
    (
        leave_the_desktop
        exec xvfb-run -a -s "-screen 0 ${screen}x24${ZELMO_SCREEN_DIR:+ -fbdir $ZELMO_SCREEN_DIR}" "$@"
    )
}

# The program's version, as the build in the given folder was configured with.
built_version() {
    cat "$1/version.txt"
}

# gather_release_files FOLDER: the release files that debian-package.sh and
# windows.sh built in this tree, the commit's source archive and SHA256SUMS for the
# four, put in FOLDER and listed.
gather_release_files() {
    xargs -d '\n' -a <(cat build/package/release-files.txt build/windows/release-files.txt) \
        cp -t "$1/"
    local source
    source="zelmo-$(built_version build/package)-source"
    git archive --format=tar --prefix="$source/" HEAD | gzip -9n >"$1/$source.tar.gz"
    (cd "$1" && sha256sum -- *.deb *.zip *.msi *.tar.gz >SHA256SUMS)
    (cd "$1" && ls -l --time-style=+ -- * | awk '{print "  " $NF ", " $5 " bytes"}')
}

# What a build in this tree is of: the commit's hash, or "uncommitted changes"
# where the tree differs from it (or is no git checkout).
tree_commit() {
    if git diff --quiet HEAD -- 2>/dev/null; then
        git rev-parse HEAD
    else
        echo "uncommitted changes"
    fi
}

# The time of the commit being built: what release files carry as their date,
# so that two builds of one commit are the same. Now, outside a git checkout.
commit_epoch() {
    git log -1 --format=%ct 2>/dev/null || date +%s
}
