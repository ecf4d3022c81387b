#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

"""Builds the Windows installer from the installer's source that the build made
(zelmo.wxs, its version and codes filled in, beside its icon) and the folder the
zip is made of, the same way every time: its package code comes from that source
and the bytes it installs, its files and its summary are dated SOURCE_DATE_EPOCH.
Two builds of one commit give the same MSI byte for byte.

    scripts/make-msi.py WXS FOLDER MSI
"""
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import uuid


def main(wxs, folder, msi):
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    wxs = pathlib.Path(wxs)
    source = wxs.read_bytes()
    version = re.search(rb'<Product [^>]*Version="([^"]+)"', source).group(1).decode()
    with tempfile.TemporaryDirectory() as work:
        # The source and its icon, and a copy of what is installed, every file
        # dated alike: the cabinet keeps the files' times.
        for path in wxs.parent.iterdir():
            if path.is_file():
                shutil.copyfile(path, pathlib.Path(work) / path.name)
        tree = pathlib.Path(work) / "tree"
        files = sorted(p for p in pathlib.Path(folder).rglob("*") if p.is_file())
        digest = hashlib.sha256(source)
        for path in files:
            relative = path.relative_to(folder)
            copy = tree / relative
            copy.parent.mkdir(parents=True, exist_ok=True)
            data = path.read_bytes()
            copy.write_bytes(data)
            os.utime(copy, (epoch, epoch))
            digest.update(relative.as_posix().encode() + b"\0" + data)
        # A name-based code: the first 128 bits of the digest.
        package_code = str(uuid.UUID(bytes=digest.digest()[:16], version=5)).upper()
        # wixl dates the summary with the clock, and draws the package code at
        # random: its clock stands at that time, and the code is set afterwards.
        frozen = ["faketime", "-f", time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(epoch))]
        env = dict(os.environ, TZ="UTC")
        msi = os.path.abspath(msi)
        subprocess.run(
            frozen + ["wixl", "--arch", "x64", "-o", msi, wxs.name], check=True, cwd=work, env=env
        )
        summary = [f"Zelmo {version}", "L'équipe Zelmo", "x64;1036", "{%s}" % package_code]
        subprocess.run(frozen + ["msibuild", msi, "-s"] + summary, check=True, env=env)


if __name__ == "__main__":
    main(*sys.argv[1:4])
