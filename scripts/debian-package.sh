#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in build/package and lists its path in
# build/package/release-files.txt. The program is compiled with Debian's own
# flags (dpkg-buildflags, every hardening feature on), and everything that would
# differ from one build of the same commit to the next (times, build paths) is
# pinned, so that the package comes out byte for byte the same. What it was built
# from goes in build/package/built-from.txt (tree_commit).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(commit_epoch)}"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
from=$(tree_commit)
rm -rf build/package
quietly cmake --preset package -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
quietly cmake --build --preset package
(cd build/package && quietly cpack -G DEB)
deb="$PWD/build/package/zelmo_$(built_version build/package)_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; exit 1; }
echo "$deb" >build/package/release-files.txt
echo "$from" >build/package/built-from.txt
echo "Built $deb"
