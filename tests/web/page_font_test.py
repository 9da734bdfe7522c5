#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The font the page embeds: WOFF, cut from Liberation Sans, with every
character the page can show (Latin-1, and each of its texts' own), and the
font's licence in its names as in the original.

    page_font_test.py PAGE TEXT...
"""
import base64
import io
import re
import sys

from fontTools.ttLib import TTFont

page, texts = sys.argv[1], sys.argv[2:]
html = open(page, encoding="utf-8").read()
found = re.search(r'url\(data:font/woff;base64,([A-Za-z0-9+/=]+)\) format\("woff"\)', html)
if not found:
    sys.exit("the page embeds no WOFF font")
font = TTFont(io.BytesIO(base64.b64decode(found.group(1))))
failures = []
if font.flavor != "woff":
    failures.append("the font is not WOFF")
names = {n.nameID: n.toUnicode() for n in font["name"].names}
if names.get(1) != "Liberation Sans":
    failures.append("the font is %r, not Liberation Sans" % names.get(1))
if "SIL Open Font License" not in names.get(13, "") or "scripts.sil.org/OFL" not in names.get(14, ""):
    failures.append("the font's licence is not in its names")
wanted = {chr(c) for c in list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))}
for name in texts:
    wanted |= {c for c in open(name, encoding="utf-8").read() if ord(c) > 0xFF}
cmap = font.getBestCmap()
missing = sorted(c for c in wanted if ord(c) not in cmap)
if missing:
    failures.append("the font lacks " + " ".join("U+%04X" % ord(c) for c in missing))
for f in failures:
    print("FAILED ", f)
print("%d characters, %d bytes of WOFF" % (len(cmap), len(base64.b64decode(found.group(1)))))
sys.exit(1 if failures else 0)
