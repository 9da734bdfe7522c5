"""What Orca itself says, from its debug log, while a blind student leaves a
value field with Enter, moves the path difference, changes the mode and
jumps to the end. Runs inside run_on_atspi_bus.sh, as orca_log.py does.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KEYS = ["Tab", "type:6", "Return", "Right", "Tab", "Tab", "alt+v", "End"]
# In this order, each the start of one thing Orca says; other speech (the key
# echo, for instance) may come in between.
EXPECTED = [
    "Anzahl der Spalte 4 spin button.",
    "6",
    "Wegdifferenz zwischen Nachbarspalten slider 0.",
    "notification Anzahl der Spalte: 6. 0 Pixel, das sind 0,00 Wellenlängen. Amplitudenquadrat 100 % des "
    "Maximums. Hauptmaximum.",
    "1",
    "notification 1 Pixel, das sind 0,01 Wellenlängen. Amplitudenquadrat 99 % des Maximums.",
    # Tab into the field and out again, towards Ende: the field's exit puts
    # the focus on the slider, and that is what Orca says.
    "Anzahl der Spalte 6 spin button.",
    "Wegdifferenz zwischen Nachbarspalten slider 0.",
    "notification Anzahl der Spalte: 6. 0 Pixel",
    # The slider had the focus before Alt+V and has it after.
    "notification Vielfachspalt gewählt. 0 Pixel, das sind 0,00 Wellenlängen.",
    "484",
    "notification 484 Pixel, das sind 4,03 Wellenlängen.",
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    log = os.path.join(args.work, "orca.log")
    status = subprocess.run([sys.executable, os.path.join(HERE, "orca_log.py"), "--program=" + args.program,
                             "--work=" + args.work, "--log=" + log, *KEYS]).returncode
    if status != 0:
        return status
    spoken = []
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"SPEECH OUTPUT: '(.*)'\s*\{", line)
            if m:
                spoken.append(m.group(1).strip())
    start = next((i for i, s in enumerate(spoken) if s.startswith("Interferenz an Gitter und Spalt")), None)
    if start is None:
        print("Orca never spoke of the window:\n  " + "\n  ".join(spoken))
        return 1
    spoken = spoken[start:]
    at, failures = 0, 0
    for want in EXPECTED:
        found = next((i for i in range(at, len(spoken)) if spoken[i].startswith(want)), None)
        if found is None:
            print("FAILED  Orca did not say, after %r: %r" % (spoken[at - 1] if at else "", want))
            failures += 1
        else:
            print("ok      " + spoken[found])
            at = found + 1
    # Leaving the field lands on the slider: the button Tab would have reached
    # is never announced.
    if any(s.startswith("Ende push button") for s in spoken):
        print("FAILED  Orca announced the Ende button, which never had the focus")
        failures += 1
    if failures:
        print("What Orca said:\n  " + "\n  ".join(spoken))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
