#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Joins the parts of the kit's page side (kit/*.js) into the one script
the page is linked with, in the order given: they are pieces of one closure.

    join_kit.py OUT.js PART.js...
"""
import os
import sys

out, parts = sys.argv[1], sys.argv[2:]
os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
with open(out, "w", encoding="utf-8", newline="") as f:
    for part in parts:
        with open(part, encoding="utf-8", newline="") as p:
            f.write(p.read())
