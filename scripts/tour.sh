#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# The headless tour: types the Paris example into the real program under Xvfb,
# prints the results and saves a screenshot of each window under build/tour. The
# tour fails unless the results are the example's.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out="$PWD/build/tour"
mkdir -p "$out"
# The tour runs in its own folder so that it neither reads nor writes the user's site files.
cd "$out"
rm -f Lat Long
# The program runs in French, as a French desktop starts it: numbers with a decimal
# comma. Where the system has not generated fr_FR.UTF-8, the tour makes it once
# under build/ from the locales package (no root needed), so that neither the C
# library nor Qt falls back to "C" and warns. Through env, not bash, which would
# look the locale up itself.
french=(LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8)
generated=$(locale -a)
if [[ $'\n'"$generated"$'\n' != *$'\n'fr_FR.utf8$'\n'* ]]; then
    locales="$out/../locale"
    if [ ! -d "$locales/fr_FR.UTF-8" ]; then
        rm -rf "$locales/new"
        mkdir -p "$locales"
        quietly localedef -i fr_FR -f UTF-8 "$locales/new"
        mv "$locales/new" "$locales/fr_FR.UTF-8"
    fi
    french+=(LOCPATH="$locales")
fi
XDG_RUNTIME_DIR="$(mktemp -d)" on_virtual_display 1024x768 \
    env "${french[@]}" timeout 120 ../default/tools/zelmo-tour "$out" "$@"
