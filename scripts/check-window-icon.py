#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a window shows of the globe on a virtual X server: its title bar as it is
painted on the screen, and the icons it hands to the X desktop (_NET_WM_ICON,
which task bars and window switchers draw). Saves the window's picture.

    scripts/check-window-icon.py SCREEN X Y WIDTH HEIGHT ICONS PICTURE

SCREEN: the screen as Xvfb keeps it in its -fbdir folder (an XWD image); X, Y,
WIDTH, HEIGHT: the window's place on it; ICONS: xprop's _NET_WM_ICON printed as
numbers (xprop -notype -f _NET_WM_ICON 32c ' $0+\\n' _NET_WM_ICON); PICTURE:
where the window's picture goes, a PNG."""
import struct
import sys

from PIL import Image

import globeicon

# How far the window's icons may be from the globe's images (mean difference,
# 0..255), and the globe's opaque pixels in the title bar from the image's.
TOLERANCE = 2.0
# The strip of the window's top where its title bar draws its icon.
TITLE_BAR = 32

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def screen(path):
    """The screen of an XWD image in true colour, 32 bits a pixel, as RGB."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bits, stride, colours = fields[11], fields[12], fields[19]
    if bits != 32:
        raise ValueError("%s: %d bits a pixel, not 32" % (path, bits))
    start = header + 12 * colours
    return Image.frombuffer("RGBX", (width, height), data[start:start + stride * height],
                            "raw", "BGRX" if byte_order == 0 else "XRGB", stride, 1).convert("RGB")


def net_wm_icons(text):
    """The images in xprop's numbers: {size: pixels as (r, g, b, a)}."""
    numbers = [int(n) for n in text.split(None, 1)[1].replace(",", " ").split()]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[:2]
        argb = numbers[2:2 + width * height]
        numbers = numbers[2 + width * height:]
        icons[(width, height)] = [
            (v >> 16 & 255, v >> 8 & 255, v & 255, v >> 24 & 255) for v in argb]
    return icons


def best_place(strip, size, pixels):
    """Where in the strip the image's opaque pixels are nearest to what is drawn,
    and how far they are there (mean difference, 0..255)."""
    opaque = [(i % size, i // size, p[:3]) for i, p in enumerate(pixels) if p[3] == 255]
    drawn = strip.load()
    best = (None, 255.0)
    for top in range(strip.height - size + 1):
        for left in range(strip.width - size + 1):
            total = 0
            for x, y, colour in opaque:
                seen = drawn[left + x, top + y]
                total += sum(abs(a - b) for a, b in zip(seen, colour))
            apart = total / (3 * len(opaque))
            if apart < best[1]:
                best = ((left, top), apart)
    return best


def main(path, x, y, width, height, icons_path, picture):
    x, y, width, height = int(x), int(y), int(width), int(height)
    window = screen(path).crop((x, y, x + width, y + height))
    window.save(picture)

    icons = net_wm_icons(open(icons_path).read())
    check({(16, 16), (32, 32)} <= set(icons), "the X desktop is given the window's icons "
          "at 16 and 32 pixels (has %s)" % sorted("%dx%d" % size for size in icons))
    for size in (16, 32):
        if (size, size) not in icons:
            continue
        globe = globeicon.rgba(globeicon.WINDOW_PNGS[size].read_bytes())[1]
        apart = globeicon.difference(icons[(size, size)], globe)
        check(apart <= TOLERANCE, "%d px: the globe (%.2f apart)" % (size, apart))

    strip = window.crop((0, 0, width, min(TITLE_BAR, height)))
    globe = globeicon.rgba(globeicon.WINDOW_PNGS[16].read_bytes())[1]
    place, apart = best_place(strip, 16, globe)
    turned = best_place(strip, 16, globeicon.mirrored((16, 16), globe))[1]
    check(apart <= TOLERANCE < turned, "the title bar shows the 16 px globe (at %s, %.2f apart; "
          "turned round, %.2f at best)" % (place, apart, turned))

    if failures:
        sys.exit("%d check(s) failed" % len(failures))


if __name__ == "__main__":
    main(*sys.argv[1:8])
