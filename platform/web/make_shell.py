#!/usr/bin/env python3
"""Writes the page's shell with the font embedded as a data: URL and its
licence beside it.

    make_shell.py SHELL.html FONT.ttf LICENCE.txt OUT.html
"""
import base64
import sys

shell, font, licence, out = sys.argv[1:5]
text = open(shell, encoding="utf-8").read()
with open(font, "rb") as f:
    data = base64.b64encode(f.read()).decode("ascii")
notice = "Liberation Sans\n" + open(licence, encoding="utf-8").read().replace("--", "- -")
text = text.replace("@@FONT_BASE64@@", data).replace("@@FONT_LICENCE@@", notice)
with open(out, "w", encoding="utf-8") as f:
    f.write(text)
