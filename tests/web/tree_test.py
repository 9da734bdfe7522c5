# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's accessibility tree in Chromium against the desktop program's,
as a screen reader reads both over AT-SPI: every slider, value field, mode
button and button with its role, the name a reader says (the label beside
it where one names it, else its own), its value and range, and whether it
is checked, in each of the three modes (chosen with their accelerators,
Alt+I, Alt+S, Alt+V, as a person chooses them). Runs inside tests/a11y's
run_on_atspi_bus.sh:

    run_on_atspi_bus.sh tree_test.py /usr/bin/chromium --page=build-web/interferenz.html --desktop=build/interferenz
"""
import os
import subprocess
import sys
import time

import pyatspi

from a11y_test import check, end, key, open_page, page_document, result

ROLES = ("slider", "spin button", "radio button", "push button")
MODES = [("alt+i", "Ideales Gitter"), ("alt+s", "Einzelspalt"), ("alt+v", "Vielfachspalt")]


def reader_name(o):
    """The name Orca says: the labels that name the object, else its own; a
    mode button its caption (the frame that labels it is said as the group
    it is in)."""
    if o.getRoleName() == "radio button":
        return (o.name or "").strip()
    try:
        labels = [t for r in o.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for t in (r.getTarget(i) for i in range(r.getNTargets())) if t is not None]
    except Exception:
        labels = []
    text = " ".join((t.name or "").strip() for t in labels if (t.name or "").strip())
    return text or (o.name or "").strip()


def controls(root):
    """What a reader finds of the window's controls: sorted rows of role,
    name, value, range and checked state, for the showing ones."""
    rows = []

    def walk(o, depth=0):
        if o is None or depth > 40:
            return
        try:
            role = o.getRoleName()
            state = o.getState()
        except Exception:
            return
        if role in ROLES and state.contains(pyatspi.STATE_SHOWING):
            value = None
            try:
                v = o.queryValue()
                value = (int(v.currentValue), int(v.minimumValue), int(v.maximumValue))
            except NotImplementedError:
                pass
            except Exception:
                pass
            # A push button has no value; Chromium gives a value interface to every
            # focusable element, Qt only where there is one.
            if role == "push button":
                value = None
            rows.append((role, reader_name(o), value, state.contains(pyatspi.STATE_CHECKED)))
        for i in range(o.childCount):
            walk(o.getChildAtIndex(i), depth + 1)

    walk(root)
    return sorted(rows, key=repr)


def desktop_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "interferenz" and a.childCount:
            return a.getChildAtIndex(0)
    return None


def wait_until(what, description, timeout=60, fail=True):
    end_at = time.monotonic() + timeout
    while time.monotonic() < end_at:
        try:
            got = what()
        except Exception:
            got = None
        if got:
            return got
        time.sleep(0.2)
    check(False, "waited in vain for " + description)
    if not fail:
        return None
    raise SystemExit(1)



def checked_mode(root, caption):
    return any(r[0] == "radio button" and r[1] == caption and r[3] for r in controls(root))


def main():
    desktop_program = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--desktop=")), None)
    sys.argv = [a for a in sys.argv if not a.startswith("--desktop=")]
    if not desktop_program or not os.access(desktop_program, os.X_OK):
        print("web: the desktop program is not built; skipping")
        return 77
    opened = open_page("the program's page")
    if opened == 77:
        return 77
    args, _, document, processes = opened
    desktop = None
    try:
        if document is None:
            return 1
        page = {}
        subprocess.run(["xdotool", "mousemove", "700", "300", "click", "1"], check=True)
        for accelerator, caption in MODES:
            key(accelerator)
            wait_until(lambda: checked_mode(document, caption), "the page's mode " + caption)
            page[caption] = controls(document)
        end(processes)
        processes = ()

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        desktop = subprocess.Popen([desktop_program, "--lang", "de"], env=env)
        window = wait_until(desktop_window, "the desktop program's window on the bus")
        for accelerator, caption in MODES:
            key(accelerator)
            if not wait_until(lambda: checked_mode(window, caption), "the desktop's mode " + caption, fail=False):
                print("the desktop's controls: %r" % controls(window))
                return 1
            rows = controls(window)
            check(rows == page[caption], "%s: the page's controls are the desktop's\n    desktop: %r\n    page:    %r"
                  % (caption, rows, page[caption]))
    finally:
        end(processes)
        if desktop is not None:
            end((desktop,))
    return result()


if __name__ == "__main__":
    sys.exit(main())
