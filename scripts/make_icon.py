#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Regenerate packaging/interferenz.png, the 32x32 16-colour program icon, and
packaging/interferenz.svg, the same pixels as a scalable picture.

Only the Python standard library is used, so any developer can rebuild the
icon without extra packages. The PNG is committed; this script exists so the
icon stays reproducible and editable.

Usage: scripts/make_icon.py [--preview FILE [--scale N]]
  --preview writes an enlarged RGB copy (transparency shown as a checkerboard)
  for looking at the pixels; it is not meant to be committed.
"""

import argparse
import math
import struct
import zlib
from pathlib import Path

SIZE = 32

# Classic 16-colour VGA palette. The last slot (white) is the transparent
# key: viewers without alpha show white there, which is an acceptable
# background for the icon.
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 silver
    (0x80, 0x80, 0x80),  # 8 grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 green
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white, used as transparent
]
BLACK, OLIVE, RED, GREEN, YELLOW, BLUE, CLEAR = 0, 3, 9, 10, 11, 12, 15

# Disc geometry in pixel-centre coordinates; centred so the icon is
# symmetric about both middle lines.
CX = CY = (SIZE - 1) / 2
DISC_R = 15.6
RIM_R = 14.6  # pixels between RIM_R and DISC_R form the olive rim
PATCH_R2 = 20  # squared radius of the corner patches

# Axes: origin at (AX, AY), arrow tips at (AX, TOP) and (RIGHT, AY). All of
# it stays inside the yellow part of the disc.
AX, AY = 6, 25
TOP, RIGHT = 6, 25

# Intensity curve, drawn with its zero on the x axis: a stylised single-slit
# pattern, tall central maximum and one side maximum either way. The side
# maxima are exaggerated (real ones are under 5 % of the centre) so they
# survive at 32 pixels. HEIGHTS[i] is the height in pixels i columns away
# from the centre; the other half is the mirror image.
CURVE_MID = 15
HEIGHTS = [18, 14, 6, 0, 4, 7, 4, 0]


def draw():
    img = [[CLEAR] * SIZE for _ in range(SIZE)]

    def put(x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            img[y][x] = c

    # Disc with a one-pixel olive rim; olive is the midpoint of black and
    # yellow, so the edge looks soft without needing more colours.
    for y in range(SIZE):
        for x in range(SIZE):
            r = math.hypot(x - CX, y - CY)
            if r <= RIM_R:
                img[y][x] = YELLOW
            elif r <= DISC_R:
                img[y][x] = OLIVE

    # Colour patches in three corners (red, green, blue: the additive
    # primaries of light), each a quarter disc that echoes the big one and
    # fits in the corner without touching the rim.
    corners = [((0, 0), RED), ((SIZE - 1, 0), GREEN), ((SIZE - 1, SIZE - 1), BLUE)]
    for (ox, oy), c in corners:
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - ox) ** 2 + (y - oy) ** 2 <= PATCH_R2:
                    assert math.hypot(x - CX, y - CY) > DISC_R + 1, "patch touches disc"
                    img[y][x] = c

    # Axes.
    for y in range(TOP, AY + 1):
        put(AX, y, BLACK)
    for x in range(AX, RIGHT + 1):
        put(x, AY, BLACK)
    # Open arrowheads: two-pixel diagonal strokes behind each tip.
    for d in (1, 2):
        put(AX - d, TOP + d, BLACK)
        put(AX + d, TOP + d, BLACK)
        put(RIGHT - d, AY - d, BLACK)
        put(RIGHT - d, AY + d, BLACK)

    # Curve: one sample per column; consecutive samples are joined like a
    # line, the upper half of each vertical step on the column of the higher
    # sample and the lower half on the other. The last step drops straight
    # onto the axis so the curve keeps clear of the arrowhead. Only the left
    # half is rasterised and then mirrored, so the result stays symmetric.
    rows = [AY - h for h in HEIGHTS]
    last = len(HEIGHTS) - 1
    half = set()
    for dx in range(0, last + 1):
        half.add((-dx, rows[dx]))
        if dx < last:
            hi, lo = rows[dx], rows[dx + 1]  # column -dx, column -dx-1
            top, bottom = min(hi, lo), max(hi, lo)
            mid = (top + bottom) / 2
            for yy in range(top + 1, bottom):
                # Column of the higher sample takes the rows nearer to it.
                upper_col = -dx if hi < lo else -dx - 1
                lower_col = -dx - 1 if hi < lo else -dx
                half.add((upper_col if (yy <= mid or dx + 1 == last) else lower_col, yy))
    for dx, y in half:
        put(CURVE_MID + dx, y, BLACK)
        put(CURVE_MID - dx, y, BLACK)
    return img


def chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_indexed(img):
    """4-bit palette PNG (colour type 3) with a tRNS chunk."""
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter type: none
        for i in range(0, SIZE, 2):
            raw.append((row[i] << 4) | row[i + 1])
    plte = b"".join(bytes(c) for c in PALETTE)
    trns = bytes(0 if i == CLEAR else 255 for i in range(len(PALETTE)))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", plte)
            + chunk(b"tRNS", trns)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def svg(img):
    """The same pixels as squares of a 32-unit picture, one rectangle per run
    of equal colour in a row; crispEdges keeps them sharp at any size."""
    rects = []
    for y, row in enumerate(img):
        x = 0
        while x < SIZE:
            c = row[x]
            end = x
            while end < SIZE and row[end] == c:
                end += 1
            if c != CLEAR:
                r, g, b = PALETTE[c]
                rects.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n'
            + "\n".join(rects) + "\n</svg>\n")


def png_preview(img, scale):
    """Enlarged 8-bit RGB copy; transparent pixels become a checkerboard."""
    n = SIZE * scale
    raw = bytearray()
    for y in range(n):
        raw.append(0)
        for x in range(n):
            c = img[y // scale][x // scale]
            if c == CLEAR:
                raw += bytes((0xCC,) * 3 if ((x // 8) + (y // 8)) % 2 else (0x99,) * 3)
            else:
                raw += bytes(PALETTE[c])
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=Path,
                        default=Path(__file__).resolve().parent.parent / "packaging" / "interferenz.png")
    parser.add_argument("--svg", type=Path,
                        default=Path(__file__).resolve().parent.parent / "packaging" / "interferenz.svg")
    parser.add_argument("--preview", type=Path)
    parser.add_argument("--scale", type=int, default=8)
    args = parser.parse_args()

    img = draw()
    args.output.write_bytes(png_indexed(img))
    args.svg.write_text(svg(img))
    if args.preview:
        args.preview.write_bytes(png_preview(img, args.scale))


if __name__ == "__main__":
    main()
