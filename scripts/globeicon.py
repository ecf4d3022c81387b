# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

"""The globe's images, drawn from data/globe.svg, and the Windows icon that holds
them: what scripts/make-icons.py writes and what the checks of the built files
read back. Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil).

An icon file holds the 16, 24, 32 and 48 pixel images as 32-bit bitmaps, each with
its transparency mask, and the 256 pixel image as PNG, as Windows' own icons do."""
import io
import pathlib
import struct
import subprocess

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
SVG = ROOT / "data" / "globe.svg"
ICO = ROOT / "data" / "globe.ico"
RESOURCES = ROOT / "src" / "gui" / "resources"
# The window icon's images, in the program's resources.
WINDOW_PNGS = {size: RESOURCES / f"globe-{size}.png" for size in (16, 32)}
# The picture at the top right of the main window.
PICTURE_PNG = RESOURCES / "globe-picture.png"
SIZES = (16, 24, 32, 48, 256)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def render(size, svg=SVG):
    """The SVG drawn at SIZE by SIZE pixels, as PNG bytes."""
    return subprocess.run(
        ["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)],
        check=True, capture_output=True,
    ).stdout


def rgba(png):
    """An image's size and its pixels, row by row, as (red, green, blue, alpha)."""
    image = Image.open(io.BytesIO(png))
    image.load()
    return image.size, list(image.convert("RGBA").getdata())


def pam(png):
    """A PNG image as a Netpbm PAM file, RGB_ALPHA, 8 bits a channel: what the
    program shows at start-up, read without Qt's image decoders."""
    (width, height), pixels = rgba(png)
    header = "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (
        width, height)
    return header.encode("ascii") + b"".join(bytes(pixel) for pixel in pixels)


def pam_path(png_path):
    """Where the PAM file made from a PNG file of the resources lies."""
    return png_path.with_suffix(".pam")


def bitmap(size, pixels):
    """An icon's image as Windows' 32-bit bitmap: the header (twice the height,
    for the colours and the mask), the colours bottom row first in blue, green,
    red, alpha, and the mask, one bit a pixel, set where the image is transparent."""
    width, height = size
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_stride = (width + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, alpha) in enumerate(row):
            if alpha == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                         len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + bytes(mask)


def read_bitmap(data):
    """The size and pixels of a 32-bit icon bitmap, and whether its mask is set
    exactly where its alpha is 0."""
    (header, width, height, planes, bits, compression) = struct.unpack("<IiiHHI", data[:20])
    if header != 40 or planes != 1 or bits != 32 or compression != 0 or height != 2 * width:
        raise ValueError("not a 32-bit icon bitmap (header %d, %d bits, %dx%d)"
                         % (header, bits, width, height // 2))
    height //= 2
    colours = data[40:40 + 4 * width * height]
    mask = data[40 + 4 * width * height:]
    mask_stride = (width + 31) // 32 * 4
    if len(colours) != 4 * width * height or len(mask) != mask_stride * height:
        raise ValueError("icon bitmap cut short")
    pixels = [None] * (width * height)
    mask_matches = True
    for row in range(height):
        y = height - 1 - row
        for x in range(width):
            b, g, r, a = colours[4 * (row * width + x):4 * (row * width + x) + 4]
            pixels[y * width + x] = (r, g, b, a)
            masked = bool(mask[row * mask_stride + x // 8] & (0x80 >> (x % 8)))
            mask_matches = mask_matches and masked == (a == 0)
    return (width, height), pixels, mask_matches


def decode(data):
    """An icon image, PNG or bitmap: its format, size and pixels."""
    if data.startswith(PNG_SIGNATURE):
        size, pixels = rgba(data)
        return "PNG", size, pixels
    size, pixels, mask_matches = read_bitmap(data)
    return ("bitmap" if mask_matches else "bitmap, mask not its transparency"), size, pixels


def icon_file(images):
    """An icon file of the given images, {size: PNG bytes}: the largest as PNG, the
    others as bitmaps, smallest first."""
    entries = []
    for size in sorted(images):
        if size >= 256:
            data = images[size]
        else:
            data = bitmap(*rgba(images[size]))
        entries.append((size, data))
    offset = 6 + 16 * len(entries)
    head = struct.pack("<HHH", 0, 1, len(entries))
    body = b""
    for size, data in entries:
        head += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    return head + body


def read_icon_file(data):
    """The images of an icon file: [(width given in its entry, image bytes)]."""
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    images = []
    for i in range(count):
        width, _, _, _, _, _, length, offset = struct.unpack(
            "<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
        images.append((width or 256, data[offset:offset + length]))
    return images


def difference(pixels, other):
    """How far two images of one size are apart: the mean difference of their
    colours, each weighed by its alpha, and of their alphas, in 0..255."""
    total = 0
    for (r, g, b, a), (r2, g2, b2, a2) in zip(pixels, other, strict=True):
        total += (abs(r * a - r2 * a2) + abs(g * a - g2 * a2) + abs(b * a - b2 * a2)) / 255
        total += abs(a - a2)
    return total / (4 * len(pixels))


def mirrored(size, pixels):
    """The image flipped left to right: the globe with its continents moved."""
    width, height = size
    return [pixels[y * width + width - 1 - x] for y in range(height) for x in range(width)]
