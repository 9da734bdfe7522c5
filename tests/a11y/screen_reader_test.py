# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader receives from the real program over the accessibility
bus, while xdotool types as a blind student would: where the focus is after
every key that moves it, what the views say at a few path differences, the
sliders' values with their unit, and the confirmations of settings. Runs
inside run_on_atspi_bus.sh, which provides the desktop:

    run_on_atspi_bus.sh screen_reader_test.py PROGRAM
"""
import argparse
import json
import os
import subprocess
import sys
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
SLIDER = ("slider", "Wegdifferenz")
FAILURES = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


class Session:
    """The program, started with its accessibility always on, and a recorder
    of what reaches the bus."""

    def __init__(self, program, work, name, args=(), late=False):
        """late: the reader starts once the program's window is up, as when
        Orca is turned on with the program already open; it then keeps the
        states it reads, as Orca does (recorder.py --focused-states)."""
        self.log = os.path.join(work, name + "-events.jsonl")
        self.recorder = self.program = None
        if late:
            self.start_program(program, work, args)
            self.wait_until(lambda: SLIDER in self.focused_now(), "the program's slider to take the focus")
            self.start_recorder(work, "--focused-states")
        else:
            self.start_recorder(work)
            self.start_program(program, work, args)

    def start_recorder(self, work, *options):
        self.recorder = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "recorder.py"), self.log, *options])
        self.note_pid(work, self.recorder)
        self.wait_for(lambda e: e["type"] == "recorder:ready", 0, "the recorder to listen")

    def start_program(self, program, work, args):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([program, *args], env=env)
        self.note_pid(work, self.program)

    @staticmethod
    def note_pid(work, p):
        with open(os.path.join(work, "pids"), "a") as pids:
            pids.write("%d\n" % p.pid)

    def close(self):
        for p in (self.program, self.recorder):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def events(self):
        out = []
        if not os.path.exists(self.log):
            return out
        with open(self.log, encoding="utf-8") as f:
            for line in f:
                if line.endswith("\n"):
                    out.append(json.loads(line))
        return out

    def mark(self):
        return len(self.events())

    def wait_for(self, match, since, what, timeout=20, fatal=True):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.recorder.poll() is not None:
                break
            for e in self.events()[since:]:
                if match(e):
                    return e
            time.sleep(0.05)
        check(False, "waited in vain for " + what)
        if fatal:
            raise SystemExit(1)
        return None

    def wait_until(self, condition, what, timeout=30):
        """Polls the tree (read afresh: this driver keeps no cache)."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.program.poll() is not None:
                break
            try:
                if condition():
                    return
            except Exception:
                pass
            time.sleep(0.1)
        check(False, "waited in vain for " + what)
        raise SystemExit(1)

    def settle(self, quiet=0.8, timeout=20):
        """Waits until nothing has arrived for a moment."""
        end = time.monotonic() + timeout
        count, still = self.mark(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= quiet:
                return

    def keys(self, *keys):
        for k in keys:
            if k.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "80", k[5:]], check=True)
            else:
                subprocess.run(["xdotool", "key", "--delay", "60", k], check=True)

    def notification_after(self, since, what):
        return self.wait_for(lambda e: e["type"] == "object:state-changed:showing" and e["detail1"] == 1
                             and e["role"] == "notification", since, what)

    def last_focus(self, since=0):
        focus = [e for e in self.events()[since:] if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
        return (focus[-1]["role"], focus[-1]["name"]) if focus else None

    # The tree, as a reader asks it.
    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "interferenz":
                return a
        return None

    def all_objects(self):
        out = []

        def walk(o):
            for i in range(o.childCount):
                c = o.getChildAtIndex(i)
                if c is None:
                    continue
                out.append(c)
                walk(c)

        app = self.app()
        if app:
            walk(app)
        return out

    def find(self, role, name):
        for o in self.all_objects():
            if o.getRoleName() == role and o.name == name:
                return o
        return None

    def focused_now(self):
        return [(o.getRoleName(), o.name) for o in self.all_objects()
                if o.getState().contains(pyatspi.STATE_FOCUSED)]

    def expect_focus(self, since, expected, what):
        """After the key's events have settled: the last focus event and the
        one object with the focused state are the control with the focus."""
        self.settle()
        check(self.last_focus(since) == expected, "%s: last focus event %s, expected %s"
              % (what, self.last_focus(since), expected))
        focused = self.focused_now()
        check(focused == [expected], "%s: focused state on %s, expected only %s" % (what, focused, expected))
        # What a reader that only follows the events believes: the objects
        # whose last focus event said "focused".
        last = {}
        for e in self.events():
            if e["type"] == "object:state-changed:focused":
                last[(e["role"], e["name"])] = e["detail1"]
        believed = sorted(k for k, v in last.items() if v == 1)
        check(believed == [expected], "%s: the events leave %s focused, expected only %s" % (what, believed, expected))

    def believed_focused(self):
        """What the late reader believes focused, from the states it keeps."""
        lines = [e for e in self.events() if e["type"] == "recorder:focused"]
        return [tuple(o) for o in lines[-1]["objects"]] if lines else None

    def click(self, role, name):
        o = self.find(role, name)
        box = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + 6), str(box.y + box.height // 2), "click", "1"],
                       check=True)


def focus_truth(s):
    """Every way out of a value field, whose exit event redraws and moves the
    focus to the path-difference slider while Qt is still moving it."""
    field = ("spin button", "Anzahl der Spalte")
    cases = [
        ("Tab into the field", ["Tab"], field),
        ("Tab out of the field towards Ende", ["Tab"], SLIDER),
        ("Shift+Tab from the slider to the mode", ["shift+Tab"], ("radio button", "Ideales Gitter")),
        ("Tab back to the slider", ["Tab"], SLIDER),
        ("Tab, then Enter in the field", ["Tab", "Return"], SLIDER),
        ("Tab, then Alt+S in the field", ["Tab", "alt+s"], SLIDER),
        ("W on the slider reaches the wavelength", ["w"], ("slider", "Wellenlänge")),
        ("Alt+I from the wavelength slider", ["alt+i"], SLIDER),
        # Alt+W goes on to the wavelength slider once the exit has redrawn.
        ("Tab, then Alt+W in the field", ["Tab", "alt+w"], ("slider", "Wellenlänge")),
        ("Alt+V, Shift+Tab into the open fraction", ["alt+v", "shift+Tab"], ("spin button", "Offener Anteil in Prozent")),
        ("Shift+Tab out of it to the mode", ["shift+Tab"], SLIDER),
    ]
    for what, keys, expected in cases:
        since = s.mark()
        s.keys(*keys)
        s.expect_focus(since, expected, what)
    since = s.mark()
    s.keys("Tab")
    s.expect_focus(since, field, "Tab into the field again")
    since = s.mark()
    s.click("radio button", "Einzelspalt")
    s.expect_focus(since, SLIDER, "a click on a mode while the field has the focus")


def late_reader(program, work):
    """A reader that starts with the window already open and reads the
    focused state from its cache, as Orca does: exactly one control is
    focused for it after every key, so the control that loses the focus must
    say so, also the first time."""
    s = Session(program, work, "late", late=True)
    try:
        # Where the focus is, said to the reader that has just come.
        s.wait_for(lambda e: e["type"] == "focus:" and (e["role"], e["name"]) == SLIDER, 0,
                   "the focus to be announced to the reader that came late", timeout=10, fatal=False)
        s.settle()
        check(s.believed_focused() == [SLIDER], "late reader at start: believes %s focused" % s.believed_focused())
        field = ("spin button", "Anzahl der Spalte")
        cases = [
            ("a single Tab from the start", ["Tab"], field),
            ("Tab out of the field", ["Tab"], SLIDER),
            ("Right, then Tab", ["Right", "Tab"], field),
            ("Enter in the field", ["Return"], SLIDER),
            ("Shift+Tab to the mode", ["shift+Tab"], ("radio button", "Ideales Gitter")),
            ("W to the wavelength", ["Tab", "w"], ("slider", "Wellenlänge")),
            ("Alt+V", ["alt+v"], SLIDER),
        ]
        for what, keys, expected in cases:
            s.keys(*keys)
            s.settle()
            believed = s.believed_focused()
            check(believed == [expected], "late reader, %s: believes %s focused, expected only %s"
                  % (what, believed, expected))
    finally:
        s.close()


def views_speak(s):
    """The descriptions of both views and the announcement at a few path
    differences; design settings: 4 slits, wavelength 120."""
    since = s.mark()
    s.keys("alt+i")  # back to the ideal grating, 4 slits, path difference 0
    s.notification_after(since, "the announcement of the ideal grating")
    s.settle()
    cases = [
        (0, "Wegdifferenz 0 Pixel, das sind 0,00 Wellenlängen. Amplitudenquadrat 100 % des Maximums. Hauptmaximum.",
         "Zeigerkette aus 4 Zeigern; die Resultierende hat 100 % der größten Länge. Hauptmaximum: alle Zeiger "
         "zeigen in dieselbe Richtung."),
        (10, "Wegdifferenz 10 Pixel, das sind 0,08 Wellenlängen. Amplitudenquadrat 70 % des Maximums.",
         "Zeigerkette aus 4 Zeigern; die Resultierende hat 84 % der größten Länge."),
        (30, "Wegdifferenz 30 Pixel, das sind 0,25 Wellenlängen. Amplitudenquadrat 0 % des Maximums. Nullstelle bei "
         "0,25 Wellenlängen.",
         "Zeigerkette aus 4 Zeigern; die Resultierende hat 0 % der größten Länge. Nullstelle: die Zeigerkette "
         "schließt sich."),
        (120, "Wegdifferenz 120 Pixel, das sind 1,00 Wellenlängen. Amplitudenquadrat 100 % des Maximums. "
         "Hauptmaximum.", None),
    ]
    at = 0
    for d, chart, phasors in cases:
        since = s.mark()
        if d > at:
            subprocess.run(["xdotool", "key", "--delay", "15", "--repeat", str(d - at), "Right"], check=True)
            at = d
            # After a run of steps the last state is said once the reader
            # has caught up: wait for that one.
            s.wait_for(lambda e, d=d: e["type"] == "object:state-changed:showing" and e["detail1"] == 1
                       and e["role"] == "notification" and e["name"].startswith("%d Pixel" % d), since,
                       "the announcement at %d" % d)
            s.settle()
        chart_now = s.find("chart", "Intensitätsverlauf").description
        check(chart_now.startswith(chart), "chart at %d says %r" % (d, chart_now[:len(chart) + 20]))
        if phasors:
            phasors_now = s.find("image", "Zeigerbild").description
            check(phasors_now.startswith(phasors), "phasor picture at %d says %r" % (d, phasors_now[:len(phasors) + 20]))
        slider = s.find(*SLIDER)
        check(slider.description.startswith("%d Pixel, das sind" % d), "slider at %d says %r" % (d, slider.description))
        check(slider.queryValue().currentValue == d, "slider value at %d" % d)


def announcements(s):
    """What is said without anyone asking: the slider's value with its unit
    once it stops, at most a few times for a held key, the mode and the
    confirmed value."""
    since = s.mark()
    s.keys("Home")
    s.notification_after(since, "the announcement after Home")
    s.settle()
    since = s.mark()
    subprocess.run(["xdotool", "key", "--delay", "25", "--repeat", "60", "Right"], check=True)
    s.wait_for(lambda e: e["type"] == "object:state-changed:showing" and e["detail1"] == 1
               and e["role"] == "notification" and e["name"].startswith("60 Pixel"), since,
               "the announcement of the last step", fatal=False)
    s.settle(quiet=1.0)
    said = [e["name"] for e in s.events()[since:]
            if e["type"] == "object:state-changed:showing" and e["role"] == "notification" and e["detail1"] == 1]
    values = [e for e in s.events()[since:] if e["type"] == "object:property-change:accessible-value"]
    check(len(values) == 60, "60 value changes for 60 steps (%d)" % len(values))
    check(1 <= len(said) <= 20, "a held key is announced a few times, not per step (%d for 60 steps)" % len(said))
    check(said and said[-1].startswith("60 Pixel, das sind 0,50 Wellenlängen. Amplitudenquadrat 0 % des Maximums."),
          "the final state is said with its unit: %r" % (said[-1] if said else None))

    since = s.mark()
    s.keys("alt+v")
    e = s.notification_after(since, "the announcement of the mode")
    check(e["name"].startswith("Vielfachspalt gewählt. Wegdifferenz zwischen den Mitten von Nachbarspalten. 0 Pixel, "
                               "das sind 0,00 Wellenlängen."),
          "the mode change is said with the slider's new meaning: %r" % e["name"])

    since = s.mark()
    s.keys("Tab", "type:6", "Return")
    e = s.notification_after(since, "the confirmation of the field")
    check(e["name"].startswith("Anzahl der Spalte: 6. 0 Pixel"), "Enter confirms the value: %r" % e["name"])
    s.settle()
    phasors = s.find("image", "Zeigerbild").description
    check(phasors.startswith("Zeigerkette aus 198 Zeigern"), "6 slits of 33 waves: %r" % phasors[:40])

    # Into the field and out again without a change: the value is not
    # confirmed, and the state is said once, as the slider's description
    # when the focus comes to it; no notification says it again. The next
    # step's notification is the first after leaving.
    s.settle()
    since = s.mark()
    s.keys("Tab", "Tab")
    s.wait_for(lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
               and (e["role"], e["name"]) == SLIDER, since, "the focus back on the slider")
    s.settle()
    check(s.find(*SLIDER).description.startswith("0 Pixel, das sind"),
          "the slider the focus comes to describes the state: %r" % s.find(*SLIDER).description[:40])
    s.keys("Right")
    s.wait_for(lambda e: e["type"] == "object:state-changed:showing" and e["detail1"] == 1
               and e["role"] == "notification" and e["name"].startswith("1 Pixel"), since, "the announcement of Right")
    said = [e["name"] for e in s.events()[since:]
            if e["type"] == "object:state-changed:showing" and e["role"] == "notification" and e["detail1"] == 1]
    check(len(said) == 1, "leaving an unchanged field confirms nothing and repeats nothing: %r" % said)
    since = s.mark()
    s.keys("Left")
    s.wait_for(lambda e: e["type"] == "object:state-changed:showing" and e["detail1"] == 1
               and e["role"] == "notification" and e["name"].startswith("0 Pixel"), since, "the announcement of Left")

    wavelength = s.find("slider", "Wellenlänge").queryValue()
    check(wavelength.minimumValue == 20, "the wavelength's minimum is 20 (%s)" % wavelength.minimumValue)
    check(s.find("slider", "Wellenlänge").description.startswith("120 Pixel, mindestens 20"),
          "the wavelength slider says its value with its unit")


def overview(s):
    """F1 and the theory curve describe the whole chart: 6 slits of the ideal
    grating, wavelength 120, up to 484 pixels."""
    s.settle()
    since = s.mark()
    s.keys("alt+i")
    s.notification_after(since, "the announcement of the ideal grating")
    s.settle()
    since = s.mark()
    s.keys("F1")
    e = s.notification_after(since, "the overview")
    for part in ("Überblick über den Intensitätsverlauf von 0 bis 484 Pixel, das sind 4,03 Wellenlängen.",
                 "Hauptmaxima bei 0, 120, 240, 360 und 480 Pixel.",
                 "20 Nullstellen, die erste bei 20 Pixel, das sind 0,17 Wellenlängen.",
                 "Zwischen zwei Hauptmaxima liegen je 5 Nullstellen.",
                 "Zwischen zwei Hauptmaxima liegen je 4 Nebenmaxima.",
                 "0 Pixel, das sind 0,00 Wellenlängen."):
        check(part in e["name"], "the overview says %r: %r" % (part, e["name"]))
    s.settle()
    # The menu opens with its first item focused; Down, Down goes to the theory curve.
    since = s.mark()
    s.keys("shift+F10")
    e = s.wait_for(lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                   and e["role"].endswith("menu item"), since, "the focus on a menu item")
    check((e["role"], e["name"]) == ("menu item", "Bild kopieren"),
          "Shift+F10: the first item focused is Bild kopieren (%s %r)" % (e["role"], e["name"]))
    s.keys("Down", "Down", "Return")
    e = s.notification_after(since, "the theory curve's announcement")
    check(e["name"].startswith("Theoriekurve eingeblendet: eine Linie über den ganzen Intensitätsverlauf")
          and "Zwischen zwei Hauptmaxima liegen je 5 Nullstellen." in e["name"],
          "the theory curve is confirmed and described: %r" % e["name"])
    s.settle()
    chart = s.find("chart", "Intensitätsverlauf").description
    check("Hauptmaxima bei 0, 120, 240, 360 und 480 Pixel." in chart, "the chart describes its theory curve: %r" % chart)
    since = s.mark()
    s.keys("shift+F10", "Down", "Down", "Return")
    e = s.notification_after(since, "the theory curve's announcement")
    check(e["name"].startswith("Theoriekurve ausgeblendet."), "switching it off is confirmed: %r" % e["name"])
    # Playing through to the end: where it stopped is said.
    s.settle()
    since = s.mark()
    s.keys("shift+F10", "Down", "Down", "Down", "Return")
    e = s.wait_for(lambda e: e["type"] == "object:state-changed:showing" and e["detail1"] == 1
                   and e["role"] == "notification" and e["name"].startswith("Abspielen"), since,
                   "the end of playing to be said", timeout=90)
    check(e["name"].startswith("Abspielen beendet. 484 Pixel, das sind 4,03 Wellenlängen."),
          "the end of playing is said with the place: %r" % e["name"])
    # Not one value event per step, which would queue hundreds in front of
    # that notification: the jump back to 0, and the end.
    values = [v for v in s.events()[since:] if v["type"] == "object:property-change:accessible-value"]
    check(1 <= len(values) <= 2, "a play sends the slider's value at its start and end only (%d)" % len(values))


def english(program, work):
    s = Session(program, work, "english", ["--lang", "en"])
    try:
        s.wait_for(lambda e: e["type"] == "object:state-changed:focused" and e["name"] == "Path difference", 0,
                   "the English slider to take the focus")
        s.settle()
        frame = [o for o in s.all_objects() if o.getRoleName() == "frame"]
        check(frame and frame[0].name == "Interference at grating and slit by Zorvalde, 26. 12. 2001",
              "the English window title: %r" % (frame[0].name if frame else None))
        for role, name in [("chart", "Intensity curve"), ("image", "Phasor diagram"), ("slider", "Wavelength"),
                           ("radio button", "Ideal grating"), ("radio button", "Single slit"),
                           ("radio button", "Multiple slit"), ("push button", "Quit"), ("spin button", "Number of slits"),
                           ("label", "Path difference between neighbouring slits"),
                           ("label", "Unit of the path difference")]:
            check(s.find(role, name) is not None, "English %s %r" % (role, name))
        since = s.mark()
        s.keys("alt+m")
        e = s.notification_after(since, "the English announcement")
        check(e["name"].startswith("Multiple slit chosen. Path difference between centres of neighbouring slits. "
                                   "0 pixels, that is 0.00 wavelengths."),
              "the English announcement: %r" % e["name"])
    finally:
        s.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    s = Session(args.program, args.work, "german")
    try:
        s.wait_for(lambda e: e["type"] == "object:state-changed:focused" and (e["role"], e["name"]) == SLIDER, 0,
                   "the path-difference slider to take the focus at start")
        s.settle()
        check([(o.getRoleName(), o.name) for o in s.all_objects() if o.getRoleName() == "frame"]
              == [("frame", "Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001")], "the German window")
        s.expect_focus(0, SLIDER, "at start")
        for label in ("Wegdifferenz zwischen Nachbarspalten", "Einheit der Wegdiffferenz", "Anzahl der Spalte",
                      "(Elementarwellen)"):
            check(s.find("label", label) is not None, "the German label %r" % label)
        for mode in ("Ideales Gitter", "Einzelspalt", "Vielfachspalt"):
            button = s.find("radio button", mode)
            groups = [r.getTarget(0).name for r in button.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            check(groups == ["Anordnung"], "%s belongs to the group Anordnung (%s)" % (mode, groups))
        for field, low, high in (("Anzahl der Spalte", 1, 100), ("Offener Anteil in Prozent", 1, 99)):
            value = s.find("spin button", field).queryValue()
            check((value.minimumValue, value.maximumValue) == (low, high),
                  "%s is a spin box from %d to %d (%s to %s)" % (field, low, high, value.minimumValue,
                                                                value.maximumValue))
        focus_truth(s)
        views_speak(s)
        announcements(s)
        overview(s)
    finally:
        s.close()
    late_reader(args.program, args.work)
    english(args.program, args.work)
    refused = subprocess.run([args.program, "--lang", "fr"], capture_output=True, text=True, timeout=30)
    check(refused.returncode == 2 and "--lang" in refused.stderr,
          "--lang fr is refused (%d, %r)" % (refused.returncode, refused.stderr.strip()))
    print("%d failed" % len(FAILURES) if FAILURES else "all passed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
