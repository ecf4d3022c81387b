#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# A new version is CMakeLists.txt's version and release date changed, and nothing
# else. This tries it in a scratch clone: the version moved to the next one and
# the date a day on, then checks that every release file says so, and that no
# file of the program, its data or its scripts still holds the old version or
# date. Configured and read, nothing compiled: what the Debian package is made
# of (its name and version, the changelog, the AppStream release, the manual
# page, the version the program is compiled with) and, when Qt for Windows is at
# hand, zelmo.exe's version record, the zip's read-me and name, and the installer,
# built from the configured source over stand-in files.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks "$PWD" "$work/zelmo"
cd "$work/zelmo"

fail() {
    echo "FAILED: $*"
    exit 1
}
# says FILE TEXT: the file holds the text.
says() {
    local content
    content=$(cat "$1") || fail "cannot read $1"
    [[ "$content" == *"$2"* ]] || fail "$1 does not say: $2"
    echo "ok  $(basename "$1"): $2"
}

# The version, its successor and the date as this commit's build sees them.
quietly cmake --preset package
old_version=$(cat build/package/version.txt)
version=$(cat build/package/next-version.txt)
old_date=$(cat build/package/release-date.txt)
date=$(date -u -d "$old_date + 1 day" +%F)
echo "-- From $old_version ($old_date) to $version ($date), in CMakeLists.txt alone"
sed -i -e "s/^project(zelmo VERSION $old_version /project(zelmo VERSION $version /" \
    -e "s/^set(ZELMO_RELEASE_DATE $old_date)\$/set(ZELMO_RELEASE_DATE $date)/" CMakeLists.txt
changed=$(git diff --numstat)
[ "$changed" = "$(printf '2\t2\tCMakeLists.txt')" ] || fail "not the two lines: $changed"
git -c user.name=Zelmo -c user.email=zelmo@example.org commit -qam "Version $version"
rm -rf build

echo "-- No file of the program, its data or its scripts holds the old version or date"
for old in "$old_version" "$old_date"; do
    if left=$(git grep -n -w -F "$old" -- CMakeLists.txt CMakePresets.json cmake data scripts src \
        tests tools .ci); then
        fail "still $old in: $left"
    fi
done
echo "ok  none"

echo "-- The Debian package, as configured: the files it is made of"
# Configured, not built: each file that goes into the package with the version in
# it is written by the configure, and the package takes it as it is.
quietly cmake --preset package
package=build/package
says "$package/version.txt" "$version"
says "$package/CPackConfig.cmake" "set(CPACK_PACKAGE_VERSION \"$version\")"
says "$package/CPackConfig.cmake" 'set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")'
if grep -q 'CPACK_DEBIAN_PACKAGE_VERSION\|CPACK_DEBIAN_PACKAGE_RELEASE' "$package/CPackConfig.cmake"; then
    fail "the package's version is not CPACK_PACKAGE_VERSION alone"
fi
echo "ok  zelmo_${version}_$(dpkg --print-architecture).deb, Version: $version"
says "$package/data/changelog" "zelmo ($version) unstable"
says "$package/data/changelog" "  $(date -u -R -d "$date 12:00")"
says "$package"/data/*.metainfo.xml "<release version=\"$version\" date=\"$date\"/>"
says "$package/data/zelmo.1" ".TH ZELMO 1 \"$date\" \"Zelmo $version\""
# The version the program is compiled with, which the About window shows.
says "$package/generated/core/appinfo.h" "QStringLiteral(\"$version\")"

if ! scripts/windows.sh --available; then
    echo "-- Windows: skipped, no Qt for Windows at hand"
    exit 0
fi
echo "-- Windows: the version record, the read-me, the zip's name and the installer"
source scripts/qt-windows.sh
install_packages wixl msitools faketime g++-mingw-w64-x86-64-posix
provide_qt_windows >/dev/null
quietly cmake --preset windows
says build/windows/data/zelmo.rc "VALUE \"FileVersion\", \"$version\\0\""
says build/windows/data/zelmo.rc "FILEVERSION ${version%%.*},$((10#${version#*.})),0,0"
says build/windows/data/LISEZMOI.txt "zelmo-$version-source.tar.gz"
[ "$(built_version build/windows)" = "$version" ] || fail "zip named for $(built_version build/windows)"
echo "ok  zip: zelmo-$version-windows-x64.zip"
# The installer from its configured source, over stand-ins for the files it installs.
tree=build/windows/stand-in
mkdir -p "$tree/licences"
touch "$tree/zelmo.exe" "$tree/COPYING.txt"
cp build/windows/data/LISEZMOI.txt "$tree/"
cp "$ZELMO_WINDOWS_NOTICES"/* "$tree/licences/"
/usr/bin/python3 scripts/make-msi.py build/windows/data/installer/zelmo.wxs "$tree" zelmo.msi
msiinfo export zelmo.msi Property | tr -d '\r' >properties
says properties "$(printf 'ProductVersion\t%s' "$version")"
msiinfo suminfo zelmo.msi >summary
says summary "Subject: Zelmo $version"
echo "Every release file says $version of $date."
