# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca itself says, from its debug log, while a blind student leaves a
value field with Enter, moves the path difference, changes the mode and
jumps to the end. Runs inside run_on_atspi_bus.sh, as orca_log.py does.

Each key is pressed once Orca has said what the one before should make it
say; every wait has a deadline, so a slow machine only makes it slower.
"""
import argparse
import os
import sys

import orca_log

# A key and, in this order, the start of each thing Orca says for it; other
# speech (the key echo, for instance) may come in between.
STEPS = [
    ("Tab", ["Anzahl der Spalte 4 spin button."]),
    ("type:6", ["6"]),
    ("Return", ["Wegdifferenz zwischen Nachbarspalten slider 0.",
                "notification Anzahl der Spalte: 6. 0 Pixel, das sind 0,00 Wellenlängen. Amplitudenquadrat 100 % des "
                "Maximums. Hauptmaximum."]),
    ("Right", ["1", "notification 1 Pixel, das sind 0,01 Wellenlängen. Amplitudenquadrat 99 % des Maximums."]),
    # Tab into the field and out again, towards Ende: the field's exit puts
    # the focus on the slider, and that is what Orca says, with the state as
    # its description; the value did not change, so nothing is confirmed,
    # and no notification says the state again (checked in main()).
    ("Tab", ["Anzahl der Spalte 6 spin button."]),
    ("Up", ["7"]),
    ("Down", ["6"]),
    ("Tab", ["Wegdifferenz zwischen Nachbarspalten slider 0.", "0 Pixel, das sind 0,00 Wellenlängen."]),
    # The slider had the focus before Alt+V and has it after; the mode says
    # what the path difference now measures.
    ("alt+v", ["notification Vielfachspalt gewählt. Wegdifferenz zwischen den Mitten von Nachbarspalten. 0 Pixel, "
               "das sind 0,00 Wellenlängen."]),
    # The open fraction, with one name.
    ("shift+Tab", ["Offener Anteil in Prozent 25 spin button."]),
    ("shift+Tab", ["Wegdifferenz zwischen den Mitten von Nachbarspalten slider 0."]),
    ("End", ["484", "notification 484 Pixel, das sind 4,03 Wellenlängen."]),
    # 6 slits, a quarter open: the fourth order is missing.
    ("F1", ["notification Überblick über den Intensitätsverlauf von 0 bis 484 Pixel, das sind 4,03 Wellenlängen. "
            "Hauptmaxima bei 0, 120, 240 und 360 Pixel."]),
    # The theory curve from the views' menu, confirmed and described.
    # The menu and its first item are said as it opens: Down goes to the second.
    ("shift+F10", ["popup menu.", "Bild kopieren."]), ("Down", ["Bild speichern"]), ("Down", ["Theoriekurve."]),
    ("Return", ["notification Theoriekurve eingeblendet: eine Linie über den ganzen Intensitätsverlauf"]),
    # The Menu key and a right click into the chart open it as Shift+F10 does.
    ("Menu", ["popup menu.", "Bild kopieren."]), ("Escape", ["Wegdifferenz zwischen den Mitten von Nachbarspalten slider"]),
    ("rightclick:150,150", ["popup menu.", "Bild kopieren."]), ("Escape", []),
    # Playing through from the views' menu: the slider's steps on the way
    # must not bury the end, which is said with the place.
    ("shift+F10", ["popup menu.", "Bild kopieren."]), ("Down", ["Bild speichern"]), ("Down", ["Theoriekurve checked."]),
    ("Down", ["Abspielen."]),
    ("Return", ["notification Abspielen beendet. 484 Pixel, das sind 4,03 Wellenlängen."]),
]


def run(session, steps):
    """Presses the keys and checks what Orca says; the number of failures."""
    start = session.wait_said(orca_log.TITLES[session.lang], 0)
    at, failures = start + 1, 0
    for key, expected in steps:
        session.press(key)
        for want in expected:
            found = session.wait_said(want, at)
            if found is None:
                spoken = session.spoken()
                print("FAILED  after %s, Orca did not say %r (last said: %r): %s"
                      % (key, want, spoken[at - 1] if at else "", session.why_silent()))
                failures += 1
                # The rest depends on this; say what was heard instead.
                return failures
            print("ok      %-8s %s" % (key, session.spoken()[found]))
            at = found + 1
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    session = orca_log.OrcaSession(args.program, args.work, os.path.join(args.work, "orca.log"))
    try:
        session.start()
        session.start_program()
        failures = run(session, STEPS)
        spoken = session.spoken()
    except orca_log.Unavailable as reason:
        print("orca_speech_test: %s; skipping" % reason)
        return orca_log.SKIP
    except RuntimeError as error:
        print("FAILED  %s" % error)
        return 1
    finally:
        session.close()
    # What Orca says of the control the focus comes to, a notification does
    # not say again right after it: at the start, and leaving a field unchanged.
    repeats = [s for i, s in enumerate(spoken)
               if i > 0 and s.startswith("notification ") and s[len("notification "):] == spoken[i - 1]]
    if repeats:
        print("FAILED  a notification repeated the description just said: %r" % repeats)
        failures += 1
    # Leaving the field lands on the slider: the button Tab would have reached
    # is never announced.
    if any(s.startswith("Ende push button") for s in spoken):
        print("FAILED  Orca announced the Ende button, which never had the focus")
        failures += 1
    # The value applies once, with Enter; leaving the field unchanged later
    # confirms nothing.
    confirmed = [s for s in spoken if s.startswith("notification Anzahl der Spalte")]
    if len(confirmed) != 1:
        print("FAILED  the slit count was confirmed %d times, not once: %r" % (len(confirmed), confirmed))
        failures += 1
    # Each of the four openings says the first item once: Qt's own word of
    # it, before the menu's window has the focus, is not heard.
    opened = [s for s in spoken if s == "Bild kopieren."]
    if len(opened) != 4:
        print("FAILED  the first item was said %d times for four openings of the menu" % len(opened))
        failures += 1
    if any("offener Anteil in %" in s for s in spoken):
        print("FAILED  Orca read the open fraction with its label beside its name")
        failures += 1
    if failures:
        print("What Orca said:\n  " + "\n  ".join(spoken))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
