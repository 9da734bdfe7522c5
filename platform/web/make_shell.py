#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's shell with the font embedded as a data: URL and its
licence beside it. The font is cut down to the characters the page can show
(Latin-1, and every other character of the page's texts), as WOFF.

    make_shell.py SHELL.html FONT.ttf LICENCE.txt OUT.html PYFTSUBSET TEXT...

Every TEXT file (translations, the page's sources) is read for characters
beyond Latin-1; the font's names, its licence among them, stay whole.
"""
import base64
import os
import subprocess
import sys
import tempfile

shell, font, licence, out, pyftsubset = sys.argv[1:6]
texts = sys.argv[6:]

# Latin-1's printable characters, and whatever else the texts hold.
chars = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
for name in texts:
    with open(name, encoding="utf-8") as f:
        chars |= {ord(c) for c in f.read() if ord(c) > 0xFF}
unicodes = ",".join("U+%04X" % c for c in sorted(chars))

with tempfile.TemporaryDirectory() as work:
    cut = os.path.join(work, "font.woff")
    subprocess.run([pyftsubset, font, "--unicodes=" + unicodes, "--flavor=woff", "--name-IDs=*",
                    "--name-languages=*", "--output-file=" + cut], check=True)
    with open(cut, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")

text = open(shell, encoding="utf-8").read()
notice = "Liberation Sans\n" + open(licence, encoding="utf-8").read().replace("--", "- -")
text = text.replace("@@FONT_BASE64@@", data).replace("@@FONT_LICENCE@@", notice)
with open(out, "w", encoding="utf-8") as f:
    f.write(text)
