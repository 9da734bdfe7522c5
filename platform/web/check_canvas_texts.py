#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails the page's build, naming the file, the line and the text, where the
views draw a canvas text that the table of text patches will not hold: the
page would draw it as an empty cell.

    check_canvas_texts.py FILE.ts... -- TEXT... -- SOURCE...

The table holds every source and translation of the context Backgrounds of
the .ts files, and the TEXTs. Each TextOut, TextWidth and TextHeight call in
the SOURCEs must name its text so that this check can see it: a string
literal, TR_NOOP("Backgrounds", "...") (translated or not, e.g. through
Caption), or a local name set to one of these in the same file.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def split_args(argv):
    parts, current = [], []
    for a in argv:
        if a == "--":
            parts.append(current)
            current = []
        else:
            current.append(a)
    parts.append(current)
    if len(parts) != 3:
        sys.exit(__doc__)
    return parts


def table_texts(ts_files, literals):
    sources, texts = set(), set(literals)
    for name in ts_files:
        for context in ElementTree.parse(name).getroot().iter("context"):
            if context.findtext("name") != "Backgrounds":
                continue
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                sources.add(source)
                texts.add(source)
                texts.add(message.findtext("translation") or source)
    return sources, texts


STRING = r'"(?:[^"\\]|\\.)*"'


def literal(text):
    """The value of one or more adjacent C++ string literals (UTF-8 source)."""
    out = ""
    for part in re.findall(STRING, text):
        body = part[1:-1]
        out += re.sub(r'\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})|\\(.)',
                      lambda m: chr(int(m.group(1) or m.group(2), 16)) if (m.group(1) or m.group(2))
                      else {"n": "\n", "t": "\t"}.get(m.group(3), m.group(3)), body)
    return out


def call_argument(code, at):
    """The text argument (the last) of the call whose "(" is at code[at]."""
    depth, start, args = 0, at + 1, []
    i = at
    while i < len(code):
        c = code[i]
        if c == '"':
            i += 1
            while i < len(code) and code[i] != '"':
                i += 2 if code[i] == "\\" else 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(code[start:i])
                return args[-1].strip()
        elif c == "," and depth == 1:
            args.append(code[start:i])
            start = i + 1
        i += 1
    return None


def resolve(expr, code, seen=()):
    """("literal", text), ("caption", German source), or (None, expr)."""
    expr = expr.strip()
    m = re.fullmatch(r'TR_NOOP\(\s*"Backgrounds"\s*,\s*(' + STRING + r')\s*\)', expr)
    if m:
        return "caption", literal(m.group(1))
    m = re.fullmatch(r'(?:Caption|Translate\(\s*"Backgrounds"\s*,)\s*\(?\s*(.*?)\s*\)', expr, re.S)
    if m:
        return resolve(m.group(1), code, seen)
    if re.fullmatch(r'(?:' + STRING + r'\s*)+', expr):
        return "literal", literal(expr)
    if re.fullmatch(r"[A-Za-z_]\w*", expr) and expr not in seen:
        m = re.search(r"\b" + expr + r"\s*=\s*([^;]*);", code)
        if m:
            return resolve(m.group(1), code, seen + (expr,))
    return None, expr


def main():
    ts_files, literals, sources = split_args(sys.argv[1:])
    captions, texts = table_texts(ts_files, literals)
    problems = []
    for name in sources:
        code = open(name, encoding="utf-8").read()
        for m in re.finditer(r"(?:\.|->)\s*Text(?:Out|Width|Height)\s*\(", code):
            line = code.count("\n", 0, m.start()) + 1
            expr = call_argument(code, m.end() - 1)
            kind, value = resolve(expr or "", code)
            if kind is None:
                problems.append("%s:%d: cannot tell which text %s draws; name it as a literal or "
                                "TR_NOOP(\"Backgrounds\", ...)" % (name, line, value))
            elif kind == "caption" and value not in captions:
                problems.append("%s:%d: \"%s\" is not in context Backgrounds of the .ts files, so the page "
                                "has no text patch for it" % (name, line, value))
            elif kind == "literal" and value not in texts:
                problems.append("%s:%d: \"%s\" is not among the page's canvas texts (INTERFERENZ_CANVAS_TEXTS), "
                                "so the page has no text patch for it" % (name, line, value))
    for p in problems:
        print(p, file=sys.stderr)
    sys.exit(1 if problems else 0)


main()
