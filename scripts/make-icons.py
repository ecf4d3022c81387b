#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the globe's images from data/globe.svg with rsvg-convert: the window
icon's 16 and 32 pixel images (src/gui/resources/globe-16.png, globe-32.png) and
zelmo.exe's icon, data/globe.ico, with the 16, 24, 32, 48 and 256 pixel images
that Windows shows from the title bar to Explorer's large icons. The images the
program shows at start-up, the window icon's and the main window's picture
(globe-picture.png, drawn by hand), are also written as PAM files beside their
PNG files: the program reads those without Qt's image decoders, whose plugins
it would otherwise look through before its window could show. Nothing in them
is dated: the same SVG and the same rsvg-convert give the same bytes. Run it
after changing the SVG or the picture, and commit what it wrote.

    scripts/make-icons.py
"""
import globeicon


def main():
    images = {size: globeicon.render(size) for size in globeicon.SIZES}
    for size, path in globeicon.WINDOW_PNGS.items():
        path.write_bytes(images[size])
    globeicon.ICO.write_bytes(globeicon.icon_file(images))
    pngs = [*globeicon.WINDOW_PNGS.values(), globeicon.PICTURE_PNG]
    for png in pngs:
        globeicon.pam_path(png).write_bytes(globeicon.pam(png.read_bytes()))
    for path in [*pngs, *map(globeicon.pam_path, pngs), globeicon.ICO]:
        print("%s (%d bytes)" % (path.relative_to(globeicon.ROOT), path.stat().st_size))


if __name__ == "__main__":
    main()
