# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in Chromium as a screen reader meets it on the accessibility bus
(--force-renderer-accessibility), while xdotool types as a blind student
would: Shift+F10 puts the focus on the views' menu's first item, as on the
desktop, Down on its second, the arrows on to the checkable Theoriekurve, Enter checks it and the polite status region's new text
arrives as an event. Runs inside tests/a11y's
run_on_atspi_bus.sh, which provides the desktop and the buses:

    run_on_atspi_bus.sh a11y_test.py /usr/bin/chromium --page=build-web/interferenz_proof.html
"""
import argparse
import json
import os
import subprocess
import sys
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
RECORDER = os.path.join(HERE, "..", "a11y", "recorder.py")
FAILURES = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


def result():
    """The script's exit code: 1 where a check failed."""
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    return 0


def key(*keys):
    """Keys as a person presses them, to the window that has the focus."""
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def note_pid(work, p):
    with open(os.path.join(work, "pids"), "a") as pids:
        pids.write("%d\n" % p.pid)


def events(log):
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.endswith("\n")]


def wait_for(log, match, since, what, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for e in events(log)[since:]:
            if match(e):
                return e
        time.sleep(0.05)
    check(False, "waited in vain for " + what)
    raise SystemExit(1)


def page_document():
    """The page's document on the bus, once Chromium has published it."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or "chrom" not in (app.name or "").lower():
            continue
        found = pyatspi.findDescendant(app, lambda o: o.getRoleName() == "document web"
                                       and "Interferenz" in (o.name or ""))
        if found is not None:
            return found
    return None


def focused_after(log, since, what):
    return wait_for(log, lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                    and e["role"] != "document web", since, what)


def open_page(what):
    """Starts the recorder and Chromium with the page given on the command
    line, as a screen reader meets it, and waits for the page's document on
    the bus: (args, log, document or None, the processes to end), or 77 where
    the page or Chromium is missing."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    if not os.path.isfile(args.page):
        print("web: %s is not built (scripts/build-web builds it); skipping" % args.page, file=sys.stderr)
        return 77
    if not os.access(args.program, os.X_OK):
        print("web: %s is not installed; skipping" % args.program, file=sys.stderr)
        return 77

    log = os.path.join(args.work, "events.jsonl")
    recorder = subprocess.Popen(["/usr/bin/python3", RECORDER, log])
    note_pid(args.work, recorder)
    wait_for(log, lambda e: e["type"] == "recorder:ready", 0, "the recorder to listen")

    # What a screen reader says when it starts: assistive technology is on.
    # Chromium publishes itself on the bus only then.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    flags = ["--force-renderer-accessibility", "--kiosk", "--test-type", "--no-first-run",
             "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
             "--password-store=basic", "--user-data-dir=" + os.path.join(args.work, "profile")]
    if os.getuid() == 0:
        flags.append("--no-sandbox")
    browser = subprocess.Popen([args.program, *flags, "file://" + os.path.abspath(args.page)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    note_pid(args.work, browser)
    deadline = time.monotonic() + 60
    document = None
    while document is None and time.monotonic() < deadline:
        try:
            document = page_document()
        except Exception:
            document = None
        if document is None:
            time.sleep(0.2)
    check(document is not None, "Chromium publishes %s on the accessibility bus" % what)
    return args, log, document, (browser, recorder)


def end(processes):
    for p in processes:
        p.terminate()
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def main():
    opened = open_page("the page")
    if opened == 77:
        return 77
    _, log, document, processes = opened
    try:
        if document is None:
            return 1
        check(True, "the page's document carries its title: " + repr(document.name))

        # A click into the phasor view gives the page the keyboard.
        subprocess.run(["xdotool", "mousemove", "700", "300", "click", "1"], check=True)
        since = len(events(log))
        key("shift+F10")
        e = focused_after(log, since, "the focus in the menu")
        check(e["name"] == "Bild kopieren" and e["role"] == "menu item",
              "Shift+F10: the focus is on the first menu item Bild kopieren, as on the desktop (%s %r)"
              % (e["role"], e["name"]))

        since = len(events(log))
        key("Down")
        e = focused_after(log, since, "the focus on the second item")
        check(e["name"] == "Bild speichern \u2026" and e["role"] == "menu item",
              "Down: the focus is on the menu item Bild speichern \u2026 (%s %r)" % (e["role"], e["name"]))

        since = len(events(log))
        key("Down")
        e = wait_for(log, lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                     and e["name"] == "Theoriekurve", since, "the focus on Theoriekurve")
        check(e["role"] == "check menu item", "one arrow down more: Theoriekurve, a checkable item (%s)" % e["role"])

        since = len(events(log))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        e = wait_for(log, lambda e: e["type"] == "object:text-changed:insert" and e.get("data") == "Theoriekurve an",
                     since, "the announcement")
        check(e["role"] == "status bar", "Enter: the status region announces 'Theoriekurve an' (%s)" % e["role"])
    finally:
        end(processes)
    return result()


if __name__ == "__main__":
    sys.exit(main())
