# SPDX-License-Identifier: GPL-3.0-or-later
"""Lets Orca read the program while xdotool types, and keeps what Orca would
have said: its debug log, written line by line (Orca itself buffers it and
loses the end when it is stopped). Speech goes nowhere: no speech server is
started. Runs inside run_on_atspi_bus.sh, which gives Orca a session of its
own (display, session and accessibility bus, runtime folder, home):

    run_on_atspi_bus.sh tests/a11y/orca_log.py build/interferenz --log=orca.log KEY...

A KEY is an xdotool key name (Tab, Right, alt+v, Return, End), KEY*N for N
presses of it, "type:TEXT", "rightclick:X,Y" for a right click there, or
"pause:SECONDS" to let time pass; after each
but a pause it waits until Orca has been quiet for a moment.

No Orca but the one started here is touched. Orca refuses to start beside
another Orca of the same user, wherever that runs; then this waits for one
that another test run started to end, and gives up (exit 77, with the reason)
when a user's own Orca runs, or when the other test run takes too long.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import time

ORCA = "/usr/bin/orca"
# The scratch folders of run_on_atspi_bus.sh: an Orca whose runtime folder
# lies in one belongs to a test run, any other to a user.
SCRATCH = re.compile(rb"XDG_RUNTIME_DIR=.*/interferenz-a11y\.[^/]+/runtime$")
SKIP = 77
# Deadlines [s]: for another test run's Orca to end, for ours to start, for
# the program to appear, and for Orca to say what a key should make it say.
OTHERS_END_S = 240
ORCA_START_S = 90
PROGRAM_START_S = 90
START_ATTEMPTS = 5
SPEECH_S = 45
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
TITLES = {"de": "Interferenz an Gitter und Spalt", "en": "Interference at grating and slit"}


class Unavailable(Exception):
    """Orca cannot run here; the message says why."""


def run_orca(log, prefs):
    """The child: Orca's own start script, with its debug file unbuffered
    and opened for appending, so that our marks between keys stay."""
    import builtins
    import runpy

    real_open = builtins.open

    def line_buffered(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            return real_open(file, "a", buffering=1, encoding="utf-8")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered
    sys.argv = [ORCA, "-u", prefs, "--debug-file=" + log]
    runpy.run_path(ORCA, run_name="__main__")


def other_orcas():
    """The Orcas of this user, as Orca itself finds them: {pid: started by
    a test run}. Only read, never signalled."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    out = {}
    for pid in found.stdout.split():
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                env = f.read().split(b"\0")
        except OSError:
            continue  # gone already
        out[int(pid)] = any(SCRATCH.match(e) for e in env)
    return out


def in_own_session(work):
    """Whether run_on_atspi_bus.sh made the session: its runtime folder and
    home lie in the scratch folder."""
    inside = os.path.realpath(work) + os.sep
    return all(os.path.realpath(os.environ.get(v, "/")).startswith(inside) for v in ("XDG_RUNTIME_DIR", "HOME"))


class OrcaSession:
    """Orca and the program in the desktop of run_on_atspi_bus.sh."""

    def __init__(self, program, work, log, lang="de"):
        self.program_path, self.work, self.log, self.lang = program, work, os.path.abspath(log), lang
        self.orca = self.program = None

    # What Orca wrote and said.
    def text(self):
        if not os.path.exists(self.log):
            return ""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def spoken(self):
        return [m.group(1).strip() for m in SPEECH.finditer(self.text())]

    def mark(self, what):
        with open(self.log, "a", encoding="utf-8") as f:
            f.write("\n=== %s ===\n" % what)

    def wait_said(self, prefix, since, timeout=SPEECH_S):
        """The index of the first speech from since on that starts with
        prefix, once Orca says it; None after timeout."""
        end = time.monotonic() + timeout
        while True:
            spoken = self.spoken()
            for i in range(since, len(spoken)):
                if spoken[i].startswith(prefix):
                    return i
            if time.monotonic() > end or self.orca.poll() is not None or self.program.poll() is not None:
                return None
            time.sleep(0.1)

    def why_silent(self):
        """Why wait_said gave up."""
        if self.orca.poll() is not None:
            with open(os.path.join(self.work, "orca.out"), encoding="utf-8", errors="replace") as out:
                return "Orca ended with %d: %s" % (self.orca.returncode, out.read().strip()[-2000:])
        if self.program.poll() is not None:
            return "the program ended with %d" % self.program.returncode
        return "nothing like it within %d s" % SPEECH_S

    def settle(self, quiet=1.0, timeout=20):
        """Waits until Orca's log has not grown for quiet seconds."""
        end = time.monotonic() + timeout
        size, still = -1, time.monotonic()
        while time.monotonic() < end:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now != size:
                size, still = now, time.monotonic()
            elif time.monotonic() - still >= quiet:
                return
            time.sleep(0.1)

    # Starting and stopping.
    def start(self):
        if not os.path.exists(ORCA):
            raise Unavailable("Orca is not installed (apt-get install orca)")
        if not in_own_session(self.work):
            raise RuntimeError("run it through run_on_atspi_bus.sh, which gives Orca a session of its own")
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        open(self.log, "w").close()
        end = time.monotonic() + OTHERS_END_S
        for _ in range(START_ATTEMPTS):
            self._wait_for_others(end)
            output = os.path.join(self.work, "orca.out")
            with open(output, "w") as out:
                self.orca = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--orca-child",
                                              "--program=" + self.program_path, "--work=" + self.work,
                                              "--log=" + self.log],
                                             stdout=out, stderr=subprocess.STDOUT)
            if self._wait_started():
                return
            if self.orca.poll() is None:
                reason = "it did not complete its start within %d s" % ORCA_START_S
                break
            with open(output, encoding="utf-8", errors="replace") as out:
                reason = "it ended with %d: %s" % (self.orca.returncode, out.read().strip())
            # Two runs that start Orca at the same moment make both Orcas
            # give way; the one that waits longer wins.
            time.sleep(random.uniform(0.5, 5.0))
        raise RuntimeError("Orca did not start: " + reason)

    def _wait_for_others(self, end):
        while True:
            others = {p: ours for p, ours in other_orcas().items() if p != os.getpid()}
            if not others:
                return
            users = [p for p, ours in others.items() if not ours]
            if users:
                raise Unavailable("an Orca of this user runs (pid %s); Orca starts no second one beside it, and "
                                  "this test never stops it" % ", ".join(map(str, users)))
            if time.monotonic() > end:
                raise Unavailable("the Orca of another test run (pid %s) still runs after %d s"
                                  % (", ".join(map(str, others)), OTHERS_END_S))
            time.sleep(0.5)

    def _wait_started(self):
        end = time.monotonic() + ORCA_START_S
        while time.monotonic() < end and self.orca.poll() is None:
            if "Startup complete" in self.text():
                return True
            time.sleep(0.1)
        return False

    def start_program(self):
        """Starts the program and waits until Orca has said its window."""
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        command = [self.program_path, "--lang", self.lang]
        if os.environ.get("ORCA_LOG_GDB"):
            command = ["gdb", "-batch", "-ex", "run", "-ex", "bt", "--args"] + command
        self.program = subprocess.Popen(command, env=env)
        if self.wait_said(TITLES[self.lang], 0, PROGRAM_START_S) is None:
            raise RuntimeError("Orca never said the window's title within %d s:\n  %s"
                               % (PROGRAM_START_S, "\n  ".join(self.spoken())))

    def press(self, key):
        self.mark("key " + key)
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "120", key[5:]], check=True)
        elif key.startswith("rightclick:"):
            x, y = key[len("rightclick:"):].split(",")
            subprocess.run(["xdotool", "mousemove", x, y, "click", "3"], check=True)
        elif "*" in key:
            name, times = key.split("*", 1)
            subprocess.run(["xdotool", "key", "--delay", "30", "--repeat", times, name], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)

    def close(self):
        if self.program:
            if self.program.poll() is not None:
                print("orca_log: the program ended early with %d" % self.program.returncode, file=sys.stderr)
            self.program.terminate()
            self.program.wait()
        if self.orca:
            if self.orca.poll() is not None:
                print("orca_log: " + self.why_silent(), file=sys.stderr)
            self.orca.terminate()
            try:
                self.orca.wait(10)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--orca-child", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--lang", default="de", choices=sorted(TITLES))
    parser.add_argument("keys", nargs="*")
    args = parser.parse_args()
    if args.orca_child:
        run_orca(os.path.abspath(args.log), os.path.join(args.work, "orca-prefs"))
        return 0
    session = OrcaSession(args.program, args.work, args.log, args.lang)
    try:
        session.start()
        session.start_program()
        session.settle()
        for key in args.keys:
            if key.startswith("pause:"):
                time.sleep(float(key[6:]))
                continue
            session.press(key)
            session.settle()
    except Unavailable as reason:
        print("orca_log: %s; skipping" % reason, file=sys.stderr)
        return SKIP
    except RuntimeError as error:
        print("orca_log: %s" % error, file=sys.stderr)
        return 1
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
