#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under Wine, in a fresh prefix with no face replaced, as a
# user meets it, all with msiexec's quiet mode:
#  0. the package holds the program's icon, data/globe.ico (the globe at 16, 24,
#     32, 48 and 256 pixels), for the installed apps list and the Start-menu entry;
#  1. installed, for the user alone, into %LOCALAPPDATA%\Programs\Zelmo, with a
#     Start-menu entry that starts zelmo.exe in that folder, the entry and the
#     list both showing that icon;
#  2. the installed zelmo.exe, started there, types the Paris example and saves
#     Lat and Long beside itself;
#  3. installed again, the same version changes nothing;
#  4. uninstalled: the program and its entry go, Lat and Long stay;
#  5. installed again, then a higher version over it: the program is replaced,
#     Lat and Long kept; uninstalled once more, Lat and Long still there.
# The versions the list of installed apps must show are those the packages hold.
#
#   scripts/windows-installer.sh MSI HIGHER_MSI
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

msi=$(realpath "$1")
higher=$(realpath "$2")
export WINEPREFIX="$PWD/build/windows/wine-installer" WINEDEBUG=-all
# No Linux menu entries made for the Windows shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
scratch=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

unix_path() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')" 2>/dev/null; }
folder="$(unix_path '%LOCALAPPDATA%')/Programs/Zelmo"
shortcut="$(unix_path '%APPDATA%')/Microsoft/Windows/Start Menu/Programs/Zelmo.lnk"
site_files() { (cd "$folder" && sha256sum Lat Long); }
installed_versions() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null \
        | tr -d '\r' | awk '/DisplayName/ {name = $3} /DisplayVersion/ && name == "Zelmo" {print $3}'
}
fail() {
    echo "FAILED: $*"
    exit 1
}
msiexec() {
    wine msiexec "$@" /qn || fail "msiexec $* (exit $?)"
    wineserver -w
}

echo "-- The package: for the user alone, with its icon and publisher for the installed apps list"
# The package's tables are read whole, then searched: a search that stops at its
# first match would kill the writer of a pipe, and a failed read must fail here.
summary=$(msiinfo suminfo "$msi") || fail "msiinfo cannot read $msi"
properties=$(msiinfo export "$msi" Property | tr -d '\r') || fail "msiinfo cannot read its properties"
icons=$(cd "$scratch" && msiinfo export "$msi" Icon) || fail "msiinfo cannot read its icons"
shortcuts=$(msiinfo export "$msi" Shortcut | tr -d '\r') || fail "msiinfo cannot read its shortcuts"
# Word count 10: compressed (2), no elevated rights needed (8); no ALLUSERS: per user.
grep -q "^Source: 10 " <<<"$summary" || fail "the package asks for administrator rights"
if grep -q "^ALLUSERS" <<<"$properties"; then fail "the package installs for all users"; fi
grep -E "^(ARPPRODUCTICON|Manufacturer|ProductVersion)" <<<"$properties"
grep -q "^ARPPRODUCTICON.globe.ico" <<<"$properties" || fail "no icon for the list"
# (msiinfo writes the icons' data beside the table: in a folder of its own.)
grep -q "^globe.ico" <<<"$icons" || fail "no icon in the package"
# is_globe FILE: the program's icon, byte for byte, with every size Windows shows.
is_globe() {
    local sizes
    cmp -s "$1" data/globe.ico || return 1
    sizes=$(/usr/bin/python3 -c 'import sys; sys.path[:0] = ["scripts"]; import globeicon
print(*(s for s, _ in globeicon.read_icon_file(open(sys.argv[1], "rb").read())))' "$1") \
        || return 1
    [ "$sizes" = "16 24 32 48 256" ]
}
is_globe "$scratch/Icon/Icon.globe.ico" || fail "the package's icon is not data/globe.ico"
echo "Icon globe.ico: data/globe.ico, the globe at 16, 24, 32, 48 and 256 pixels"
# The Start-menu entry's icon: the Shortcut table's column Icon_, its ninth.
[ "$(awk -F'\t' '$1 == "StartMenuZelmo" { print $9 }' <<<"$shortcuts")" = globe.ico ] \
    || fail "the Start-menu entry has not the icon globe.ico"
# version_of MSI: the ProductVersion the package holds.
version_of() {
    local table
    table=$(msiinfo export "$1" Property | tr -d '\r') || fail "msiinfo cannot read $1"
    sed -n 's/^ProductVersion\t//p' <<<"$table"
}
version=$(version_of "$msi")
higher_version=$(version_of "$higher")
[ -n "$version" ] && [ -n "$higher_version" ] && [ "$version" != "$higher_version" ] \
    || fail "versions \"$version\" and \"$higher_version\": not two versions"

echo "-- Installed"
msiexec /i "$msi"
[ -f "$folder/zelmo.exe" ] && [ -f "$folder/LISEZMOI.txt" ] && [ -f "$folder/licences/THIRD-PARTY.txt" ] \
    || fail "zelmo.exe, LISEZMOI.txt and the licences not in $folder"
[ "$(installed_versions)" = "$version" ] || fail "installed apps list: $(installed_versions)"
lnkinfo "$shortcut" | tr -d '\r' >"$PWD/build/windows/shortcut.txt" || fail "no Start-menu entry"
grep -E "Local path|Working directory" "$PWD/build/windows/shortcut.txt"
grep -q 'Working directory.*\\AppData\\Local\\Programs\\Zelmo\\$' "$PWD/build/windows/shortcut.txt" \
    || fail "the Start-menu entry does not start zelmo.exe in its folder"
# The icon files the installer left for the entry and for the installed apps list.
entry_icon=$(sed -n 's/^\tIcon location\t*: //p' "$PWD/build/windows/shortcut.txt")
products=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s 2>/dev/null | tr -d '\r') \
    || fail "no product registered for the user"
list_icon=$(sed -n 's/^ *ProductIcon *REG_SZ *//p' <<<"$products")
echo "Icons: the Start-menu entry's $entry_icon, the list's $list_icon"
[ -n "$entry_icon" ] && is_globe "$(winepath -u "$entry_icon" 2>/dev/null)" \
    || fail "the Start-menu entry does not show the globe"
[ -n "$list_icon" ] && is_globe "$(winepath -u "$list_icon" 2>/dev/null)" \
    || fail "the installed apps list does not show the globe"

echo "-- The installed zelmo.exe, in its folder"
wineserver -k # the session's Wine starts afresh on its own display
scripts/windows-tour.sh "$folder" tour-windows-installed || fail "the typed session"

echo "-- The same version installed again"
before=$(cd "$folder" && find . -type f -exec sha256sum {} + | sort)
msiexec /i "$msi"
[ "$(cd "$folder" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] \
    || fail "installing the same version again changed the folder"
[ "$(installed_versions)" = "$version" ] || fail "installed apps list: $(installed_versions)"

echo "-- Uninstalled"
site=$(site_files)
msiexec /x "$msi"
[ "$(ls -A "$folder" | tr '\n' ' ')" = "Lat Long " ] || fail "left in $folder: $(ls -A "$folder")"
[ "$(site_files)" = "$site" ] || fail "Lat and Long changed"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
[ -z "$(installed_versions)" ] || fail "still listed: $(installed_versions)"

echo "-- Installed again, then a higher version over it"
msiexec /i "$msi"
msiexec /i "$higher"
[ "$(installed_versions)" = "$higher_version" ] || fail "installed apps list: $(installed_versions)"
[ -f "$folder/zelmo.exe" ] && [ -e "$shortcut" ] || fail "the higher version is not installed"
[ "$(site_files)" = "$site" ] || fail "Lat and Long changed"
msiexec /x "$higher"
[ "$(ls -A "$folder" | tr '\n' ' ')" = "Lat Long " ] || fail "left in $folder: $(ls -A "$folder")"
[ -z "$(installed_versions)" ] || fail "still listed: $(installed_versions)"
echo "Installed, run, reinstalled, uninstalled and upgraded: Lat and Long kept throughout."
