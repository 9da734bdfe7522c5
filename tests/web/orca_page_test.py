# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says of the page in Chromium and of the desktop program, from
its debug log, over the same keys of a lesson: the start, Tab into the slit
count, a new value with Enter, the path difference stepped and sent to its
end, the multiple slit by Alt+V, F1's overview, the views' menu and Esc,
into a field and out unchanged, Tab into it again and Alt+W from it to the
wavelength slider.
Both read the same sentences in the same order, key by key, apart from the
browser's own page loading and the words by which Orca names the toolkits'
roles (normal()); one thing the desktop says is not the page's (the field's
text selected on arrival, see run()).
Then the page is started five times: each start says the window's
description, then names the focused slider, once. Runs inside tests/a11y's run_on_atspi_bus.sh:

    run_on_atspi_bus.sh orca_page_test.py build/interferenz --page=build-web/interferenz.html
"""
import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
import orca_log  # noqa: E402
from a11y_test import check, result  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
KEYS = ["Tab", "BackSpace", "type:6", "Return", "Right", "Right", "Right", "End", "alt+v", "F1", "shift+F10", "Down", "Escape",
        # Into a field and out unchanged: the slider's description says the
        # state, and no announcement again.
        "Tab", "Tab",
        # Alt+W from a value field: to the wavelength slider, after the field's exit.
        "Tab", "alt+w"]
STARTS = 5
# What the window's description promises, and the focused slider.
HINT = "W führt zu ihm, Alt+W aus einem Eingabefeld. F1 sagt"
SLIDER = "Wegdifferenz zwischen Nachbarspalten slider 0."
# The browser's own words while it loads a page, and Orca's echo of keys.
BROWSER_ONLY = re.compile(r"^(Loading|Finished loading|Page has|Focus mode|Browse mode|Chromium frame)")
ECHO = re.compile(r"^(left shift|right shift|escape|tab|return|shift|alt|left alt|right|end|down|f1|f10)\s*$", re.I)


class PageSession(orca_log.OrcaSession):
    """Orca with the page in a kiosk window of Chromium instead of the
    desktop program."""

    def __init__(self, chromium, page, work, log, profile):
        super().__init__(chromium, work, log)
        self.page, self.profile = page, profile

    def start_program(self):
        flags = ["--force-renderer-accessibility", "--kiosk", "--test-type", "--no-first-run",
                 "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                 "--password-store=basic", "--user-data-dir=" + self.profile]
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        self.program = subprocess.Popen([self.program_path, *flags, "file://" + os.path.abspath(self.page)],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.wait_said(SLIDER.replace("slider", "horizontal slider"), 0, orca_log.PROGRAM_START_S) is None:
            raise RuntimeError("Orca never named the focused slider within %d s:\n  %s"
                               % (orca_log.PROGRAM_START_S, "\n  ".join(self.spoken())))


def normal(said):
    """What Orca says, without the words by which it names the toolkits'
    roles, which neither edition can make the other's: "notification " before
    the desktop's announcements (Qt 6.4 announces through a notification; a
    page's live region is said as its bare text), "horizontal slider" for the
    page's sliders (Chromium gives every slider ARIA's default orientation;
    Qt 6.4 has no orientation state for a reader), and the kind of menu
    (Qt's popup menu, said as the focus; the page's menu, said as its first
    item's context)."""
    title = orca_log.TITLES["de"]
    if said.startswith(title) and " dialog " in said:
        # The page's window is said with its description in one utterance,
        # the desktop's frame in two.
        name, description = said.split(" dialog ", 1)
        return [name + " frame.", description]
    if said.startswith("notification "):
        said = said[len("notification "):]
    return said.replace("horizontal slider", "slider").replace("popup menu.", "menu")


def by_utterance(said):
    heard = normal(said)
    return heard if isinstance(heard, list) else [heard]


def by_key(session):
    """What Orca said, in parts: the start, then one part per key, each a
    list of utterances without key echoes and the browser's loading."""
    parts, part = [], []
    for line in session.text().splitlines():
        if line.startswith("=== key "):
            parts.append(part)
            part = []
            continue
        m = orca_log.SPEECH.search(line)
        if not m:
            continue
        said = m.group(1).strip()
        if not said or ECHO.match(said) or BROWSER_ONLY.match(said):
            continue
        part.extend(by_utterance(said))
    parts.append(part)
    return parts


def lesson(session):
    session.start()
    session.start_program()
    session.settle(quiet=1.5)
    for key in KEYS:
        session.press(key)
        session.settle(quiet=1.5)
    return by_key(session)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--chromium", default=CHROMIUM)
    parser.add_argument("--keep", help="a folder to copy Orca's logs to, for a person to read")
    args = parser.parse_args()
    try:
        return run(args)
    finally:
        if args.keep:
            import shutil
            for name in os.listdir(args.work):
                if name.endswith(".log"):
                    shutil.copy(os.path.join(args.work, name), args.keep)


def run(args):
    if not os.path.isfile(args.page):
        print("web: %s is not built (scripts/build-web builds it); skipping" % args.page)
        return orca_log.SKIP
    if not os.access(args.chromium, os.X_OK):
        print("web: %s is not installed; skipping" % args.chromium)
        return orca_log.SKIP
    try:
        desktop = orca_log.OrcaSession(args.program, args.work, os.path.join(args.work, "desktop.log"))
        try:
            heard_desktop = lesson(desktop)
        finally:
            desktop.close()
        page = PageSession(args.chromium, args.page, args.work, os.path.join(args.work, "page.log"),
                           os.path.join(args.work, "profile"))
        try:
            heard_page = lesson(page)
        finally:
            page.close()
        check(len(heard_desktop) == len(heard_page) == len(KEYS) + 1,
              "both logs have the start and every key: %d and %d parts" % (len(heard_desktop), len(heard_page)))
        for i, (d, p) in enumerate(zip(heard_desktop, heard_page)):
            what = "the start" if i == 0 else "key %s" % KEYS[i - 1]
            # The window's title: the desktop's frame, said again when its
            # menu closes; the page's document, said as it loads.
            d = [s for s in d if not s.startswith(orca_log.TITLES["de"])]
            p = [s for s in p if not s.startswith(orca_log.TITLES["de"])]
            if i == 0:
                check(any(HINT in s for s in d), "the start: the desktop says the window's description")
            if KEYS[i - 1] == "Tab" and "selected" in d:
                # Not the page's: the field's text selected on arrival, said
                # as the text and "selected", and "Text unselected." as the
                # field is left with it. Chromium tells of a selection made
                # with the focus before the focus, and Orca 43 drops it ("Focused
                # entry is not the locus of focus"); made two frames later,
                # Orca had read it with the focus already and said nothing
                # either: any later selection races with Orca. A selection
                # dropped as the focus leaves is not told at all.
                at = d.index("selected")
                d = d[:max(0, at - 1)] + d[at + 1:]
            d = [s for s in d if s != "Text unselected."]
            check(d == p, "%s: the page says what the desktop says\n    desktop: %r\n    page:    %r" % (what, d, p))

        for n in range(STARTS):
            session = PageSession(args.chromium, args.page, args.work, os.path.join(args.work, "start%d.log" % n),
                                  os.path.join(args.work, "profile%d" % n))
            try:
                session.start()
                session.start_program()
                session.settle(quiet=1.5)
                spoken = [y for x in session.spoken() for y in by_utterance(x)]
            finally:
                session.close()
            slider = [s for s in spoken if s.startswith(SLIDER)]
            check(len(slider) == 1, "start %d: the focused slider is named once: %r" % (n + 1, spoken))
            hint = [i for i, s in enumerate(spoken) if HINT in s]
            check(len(hint) == 1 and slider and hint[0] < spoken.index(slider[0]),
                  "start %d: the window's description is said once, before the slider: %r" % (n + 1, spoken))
    except orca_log.Unavailable as reason:
        print("orca_page_test: %s; skipping" % reason)
        return orca_log.SKIP
    except RuntimeError as error:
        print("FAILED  %s" % error)
        return 1
    return result()


if __name__ == "__main__":
    sys.exit(main())
