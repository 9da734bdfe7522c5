"""Lets Orca read the program while xdotool types, and keeps what Orca would
have said: its debug log, written line by line (Orca itself buffers it and
loses the end when it is stopped). Speech goes nowhere: no speech server is
started. Runs inside run_on_atspi_bus.sh:

    run_on_atspi_bus.sh tests/a11y/orca_log.py build/interferenz --log=orca.log KEY...

A KEY is an xdotool key name (Tab, Right, alt+v, Return, End) or "type:TEXT".
"""
import argparse
import os
import subprocess
import sys
import time

ORCA = "/usr/bin/orca"


def run_orca(log, prefs):
    """The child: Orca's own start script, with its debug file unbuffered."""
    import builtins
    import runpy

    real_open = builtins.open

    def line_buffered(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            return real_open(file, mode, buffering=1, encoding="utf-8")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered
    sys.argv = [ORCA, "--replace", "-u", prefs, "--debug-file=" + log]
    runpy.run_path(ORCA, run_name="__main__")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--orca-child", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--lang", default="de")
    parser.add_argument("keys", nargs="*")
    args = parser.parse_args()
    log = os.path.abspath(args.log)
    prefs = os.path.join(args.work, "orca-prefs")
    if args.orca_child:
        run_orca(log, prefs)
        return 0
    if not os.path.exists(ORCA):
        print("orca_log: Orca is not installed (apt-get install orca)", file=sys.stderr)
        return 77
    os.makedirs(prefs, exist_ok=True)
    orca = subprocess.Popen([sys.executable, __file__, "--orca-child", "--program=" + args.program,
                             "--work=" + args.work, "--log=" + log],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        for _ in range(300):
            if os.path.exists(log) and "Startup complete" in open(log, encoding="utf-8", errors="replace").read():
                break
            time.sleep(0.1)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        command = [args.program, "--lang", args.lang]
        if os.environ.get("ORCA_LOG_GDB"):
            command = ["gdb", "-batch", "-ex", "run", "-ex", "bt", "--args"] + command
        program = subprocess.Popen(command, env=env)
        time.sleep(4)
        with open(log, "a", encoding="utf-8") as mark:
            mark.write("\n=== keys: %s ===\n" % " ".join(args.keys))
        for key in args.keys:
            if key.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "120", key[5:]], check=True)
            else:
                subprocess.run(["xdotool", "key", key], check=True)
            time.sleep(1.0)
        time.sleep(2.0)
    finally:
        if program:
            if program.poll() is not None:
                print("orca_log: the program ended early with %d" % program.returncode, file=sys.stderr)
            program.terminate()
            program.wait()
        orca.terminate()
        try:
            orca.wait(5)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
