# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows scripts: where Qt for Windows (a static Qt built with
# MinGW-w64) comes from. It is taken from, in turn: $ZELMO_QT_WINDOWS (an installed
# Qt), the archive named by $ZELMO_QT_WINDOWS_ARCHIVE (a .tar.xz holding
# qt-mingw/), the copy kept in the cache folder ($ZELMO_CACHE, ~/.cache/zelmo by
# default), or else it is built from Debian's own qt6-base source (about 45 minutes
# on 2 cores) and kept there.

# Qt for Windows is of the host's own Qt version: zelmo.exe is built with the
# host's moc and rcc, and only a Qt of their version compiles the code they write.
# So the Debian source it is built from is the installed qt6-base-dev's, and the
# build names it in the zip's read-me. Set by qt_versions, once the host's Qt is
# installed.
qt_source_version=
qt_version=
cache="${ZELMO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmo}"
qt_cached=

qt_versions() {
    [ -n "$qt_version" ] && return
    qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) || true
    if [ -z "$qt_source_version" ]; then
        echo "qt6-base-dev is not installed: the Qt for Windows to use follows its version" >&2
        return 1
    fi
    qt_version=${qt_source_version%%+*}
    qt_cached="$cache/qt-$qt_version-mingw-w64-static"
}

# qt_mismatch FOLDER: why the Qt for Windows in FOLDER cannot build with the host's
# Qt; nothing when it can.
qt_mismatch() {
    local config="$1/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake" text
    if [ ! -r "$config" ]; then
        echo "$1 holds no Qt 6 for Windows"
        return
    fi
    text=$(<"$config")
    [[ "$text" == *"PACKAGE_VERSION \"$qt_version\""* ]] \
        || echo "$1 is not Qt $qt_version, the host's Qt version"
}

# The installed Qt for Windows to build with; empty when none is at hand. A Qt of
# another version than the host's is refused, with the reason on stderr.
qt_at_hand() {
    qt_versions || return 0
    if [ -n "${ZELMO_QT_WINDOWS:-}" ]; then
        local why
        why=$(qt_mismatch "$ZELMO_QT_WINDOWS")
        if [ -n "$why" ]; then
            echo "ZELMO_QT_WINDOWS refused: $why" >&2
            return 0
        fi
        echo "$ZELMO_QT_WINDOWS"
    elif [ -n "${ZELMO_QT_WINDOWS_ARCHIVE:-}" ] && [ -r "$ZELMO_QT_WINDOWS_ARCHIVE" ]; then
        # An archive named for its version is judged by its name before it is unpacked.
        local name
        name=$(basename "$ZELMO_QT_WINDOWS_ARCHIVE")
        if [[ "$name" =~ ^qt-([0-9.]+)-mingw ]] && [ "${BASH_REMATCH[1]}" != "$qt_version" ]; then
            echo "ZELMO_QT_WINDOWS_ARCHIVE refused: $name is Qt ${BASH_REMATCH[1]}," \
                "not Qt $qt_version, the host's Qt version" >&2
            return 0
        fi
        local sum
        sum=$(sha256sum "$ZELMO_QT_WINDOWS_ARCHIVE" | cut -c1-16)
        echo "$cache/qt-archive-$sum/qt-mingw"
    elif [ -f "$qt_cached/qt-mingw/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        echo "$qt_cached/qt-mingw"
    fi
}

unpack_archive() {
    local folder=$1
    [ -f "$folder/lib/cmake/Qt6/qt.toolchain.cmake" ] && return
    echo "Unpacking Qt for Windows from $ZELMO_QT_WINDOWS_ARCHIVE"
    local parent
    parent=$(dirname "$folder")
    rm -rf "$parent.partial"
    mkdir -p "$parent.partial"
    tar -C "$parent.partial" -xJf "$ZELMO_QT_WINDOWS_ARCHIVE"
    rm -rf "$parent"
    mv "$parent.partial" "$parent"
}

# Builds Qt for Windows from Debian's qt6-base source into the cache folder. The
# source comes through a private apt configuration: the system's own sources,
# signed by the same keys, as deb-src, without touching the system's lists.
build_qt_from_source() {
    install_packages dpkg-dev debian-archive-keyring
    local work="$cache/qt-source-build"
    rm -rf "$work"
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] && sed 's/^Types: deb$/Types: deb-src/' "$sources" \
            >"$work/apt/sources.list.d/$(basename "$sources")"
    done
    for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$sources" ] && sed -n 's/^deb /deb-src /p' "$sources" \
            >>"$work/apt/sources.list.d/legacy.list"
    done
    local apt_options=(-o "Dir::Etc::SourceList=/dev/null"
        -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
        -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
    apt-get "${apt_options[@]}" update -qq
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_source_version")

    local source
    source=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" -print -quit)
    # Debian's source leaves out the Wintab header; the Windows platform plugin of
    # this version needs OpenGL, which stays on (loaded dynamically).
    cmake -G Ninja -S "$source" -B "$work/build" \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt_cached.partial/qt-mingw" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
    cmake --build "$work/build"
    rm -rf "$qt_cached.partial"
    cmake --install "$work/build"
    # The notices zelmo.exe carries for this Qt, from its own source.
    /usr/bin/python3 scripts/third-party-notices.py "$source" "$qt_cached.partial/notices"
    rm -rf "$qt_cached"
    mv "$qt_cached.partial" "$qt_cached"
    rm -rf "$work"
}

# Sets ZELMO_QT_WINDOWS to a Qt for Windows ready to build with: unpacked from the
# archive, or built from source when none is at hand.
provide_qt_windows() {
    qt_versions
    local qt
    qt=$(qt_at_hand)
    if [ -z "$qt" ] && [ -n "${ZELMO_QT_WINDOWS:-}${ZELMO_QT_WINDOWS_ARCHIVE:-}" ]; then
        echo "The Qt for Windows named is not used (see above). Name one of Qt $qt_version," >&2
        echo "or neither variable, to build it from Debian's qt6-base $qt_source_version source." >&2
        return 1
    elif [ -z "$qt" ]; then
        echo "No Qt for Windows at hand: building it from Debian's source (about 45 minutes)"
        build_qt_from_source
        qt="$qt_cached/qt-mingw"
    elif [ -n "${ZELMO_QT_WINDOWS_ARCHIVE:-}" ] && [ -z "${ZELMO_QT_WINDOWS:-}" ]; then
        unpack_archive "$qt"
        local why
        why=$(qt_mismatch "$qt")
        if [ -n "$why" ]; then
            echo "ZELMO_QT_WINDOWS_ARCHIVE refused: $why" >&2
            return 1
        fi
    fi
    export ZELMO_QT_WINDOWS="$qt" ZELMO_QT_SOURCE_VERSION="$qt_source_version"
    # Notices made with a Qt built here; otherwise the repository's, which the build
    # checks are for this Qt.
    if [ -f "$qt/../notices/THIRD-PARTY.txt" ]; then
        ZELMO_WINDOWS_NOTICES=$(realpath "$qt/../notices")
    else
        ZELMO_WINDOWS_NOTICES="$PWD/data/windows/notices"
    fi
    export ZELMO_WINDOWS_NOTICES
    echo "Qt for Windows: $ZELMO_QT_WINDOWS"
}
