#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the applications of an unpacked package as a desktop menu does (German
locale, XDG data directories of the scratch root, hicolor icon theme) and checks
that interferenz appears with its German name, a command that resolves to the
installed program, and its icon in both sizes showing the same picture.

Usage: installed_entry.py ROOT
"""
import configparser
import shlex
import struct
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

LOCALE = "de"


def fail(msg):
    print(f"menu entry: {msg}", file=sys.stderr)
    sys.exit(1)


def read_entry(path):
    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    if "Desktop Entry" not in parser:
        fail(f"{path} has no [Desktop Entry] group")
    return parser["Desktop Entry"]


def localised(entry, key):
    return entry.get(f"{key}[{LOCALE}]", entry.get(key))


def find_icon(data_dirs, name, size_dir, suffix):
    for d in data_dirs:
        p = d / "icons" / "hicolor" / size_dir / "apps" / f"{name}.{suffix}"
        if p.is_file():
            return p
    return None


def decode_png(path):
    """(width, height, bit depth, colour type, rows of palette indices, palette, alpha)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG")
    pos, idat, palette, alpha = 8, b"", [], []
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif tag == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif tag == b"tRNS":
            alpha = list(body)
        elif tag == b"IDAT":
            idat += body
    if ctype != 3 or interlace:
        return w, h, depth, ctype, None, palette, alpha
    raw = zlib.decompress(idat)
    stride = (w * depth + 7) // 8
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for k in range(stride):
            a = line[k - 1] if k else 0
            b = prev[k]
            c = prev[k - 1] if k else 0
            if ftype == 1:
                line[k] = (line[k] + a) & 0xFF
            elif ftype == 2:
                line[k] = (line[k] + b) & 0xFF
            elif ftype == 3:
                line[k] = (line[k] + (a + b) // 2) & 0xFF
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[k] = (line[k] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        per_byte = 8 // depth
        mask = (1 << depth) - 1
        rows.append([(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask for x in range(w)])
        prev = line
    return w, h, depth, ctype, rows, palette, alpha


def svg_pixels(path, w, h):
    """Colour per unit square of the scalable icon, None where nothing is drawn."""
    root = ET.parse(path).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    if root.get("viewBox") != f"0 0 {w} {h}":
        fail(f"{path}: viewBox {root.get('viewBox')!r}, expected '0 0 {w} {h}'")
    px = [[None] * w for _ in range(h)]
    for rect in root.iter(f"{ns}rect"):
        x, y = int(rect.get("x")), int(rect.get("y"))
        rw, rh = int(rect.get("width")), int(rect.get("height"))
        fill = rect.get("fill")
        colour = tuple(int(fill[k:k + 2], 16) for k in (1, 3, 5))
        for yy in range(y, y + rh):
            for xx in range(x, x + rw):
                px[yy][xx] = colour
    return px


def main():
    if len(sys.argv) != 2:
        fail("usage: installed_entry.py ROOT")
    root = Path(sys.argv[1])
    data_dirs = [root / "usr" / "share"]
    path_dirs = [root / "usr" / "bin"]

    menu = []
    for d in data_dirs:
        for desktop in sorted((d / "applications").glob("*.desktop")):
            entry = read_entry(desktop)
            if entry.get("Type") != "Application" or entry.get("NoDisplay") == "true" or entry.get("Hidden") == "true":
                continue
            menu.append((desktop, entry))
    if not menu:
        fail("no application entry in the package")
    for desktop, entry in menu:
        cats = [c for c in entry.get("Categories", "").split(";") if c]
        print(f"  [{', '.join(cats)}] {localised(entry, 'Name')} - {localised(entry, 'Comment')} "
              f"(icon {entry.get('Icon')}, command {entry.get('Exec')})")

    ours = [(p, e) for p, e in menu if p.name == "interferenz.desktop"]
    if len(ours) != 1:
        fail("interferenz.desktop is not in the menu")
    _, entry = ours[0]
    if localised(entry, "Name") != "Interferenz":
        fail(f"German name is {localised(entry, 'Name')!r}")
    comment = localised(entry, "Comment") or ""
    if "interferenz" not in comment.lower() or "zeiger" not in comment.lower():
        fail(f"German comment is {comment!r}")
    cats = set(entry.get("Categories", "").split(";"))
    if not {"Education", "Science", "Physics"} <= cats:
        fail(f"categories are {entry.get('Categories')!r}")

    command = shlex.split(entry.get("Exec", ""))
    if not command:
        fail("no Exec")
    program = next((p / command[0] for p in path_dirs if (p / command[0]).is_file()), None)
    if program is None or program.resolve() != (root / "usr" / "bin" / "interferenz").resolve():
        fail(f"Exec {command[0]!r} does not resolve to the installed program")

    name = entry.get("Icon", "")
    if "/" in name or "." in name:
        fail(f"Icon should be a theme name, not {name!r}")
    png = find_icon(data_dirs, name, "32x32", "png")
    svg = find_icon(data_dirs, name, "scalable", "svg")
    if png is None or svg is None:
        fail(f"icon {name!r}: 32x32 PNG {png}, scalable SVG {svg}")
    w, h, depth, ctype, rows, palette, alpha = decode_png(png)
    if (w, h) != (32, 32) or ctype != 3 or depth != 4 or len(palette) > 16:
        fail(f"{png}: {w}x{h}, colour type {ctype}, depth {depth}, {len(palette)} colours; expected 32x32 with 16 colours")
    scalable = svg_pixels(svg, w, h)
    for y in range(h):
        for x in range(w):
            i = rows[y][x]
            want = None if (i < len(alpha) and alpha[i] == 0) else palette[i]
            if scalable[y][x] != want:
                fail(f"the scalable icon differs from the 32x32 one at ({x}, {y}): {scalable[y][x]} vs {want}")
    print(f"  icon: {png.relative_to(root)} and {svg.relative_to(root)} show the same 32x32 picture")


if __name__ == "__main__":
    main()
