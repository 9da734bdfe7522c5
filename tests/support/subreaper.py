#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command and reports what it leaves running.

    subreaper.py LEFT_FILE COMMAND [ARGS...]

This process becomes the child subreaper of everything the command starts
(prctl PR_SET_CHILD_SUBREAPER): a daemon that detaches itself (a double fork,
setsid) is handed to us, not to init, once its parents end. After the command
has ended, every process still below us is written to LEFT_FILE, one
"pid command line" a line, and ended; nothing else on the machine is looked
at. The exit code is the command's (128 + signal where it was killed).
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def children(pid):
    found = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as f:
                found += [int(c) for c in f.read().split()]
    except OSError:
        pass
    return found


def below(pid):
    result = []
    todo = children(pid)
    while todo:
        p = todo.pop()
        result.append(p)
        todo += children(p)
    return result


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "?"


def main():
    left_file, command = sys.argv[1], sys.argv[2:]
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("subreaper.py: prctl failed", file=sys.stderr)
        return 125
    child = subprocess.Popen(command)
    # The test's own cleanup ends the command through us.
    signal.signal(signal.SIGTERM, lambda *_: child.terminate())
    while True:
        try:
            code = child.wait()
            break
        except InterruptedError:
            continue
    # Reap zombies of orphans that already ended; what is left still runs.
    left = []
    for pid in below(os.getpid()):
        try:
            with open(f"/proc/{pid}/stat") as f:
                if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                    os.waitpid(pid, os.WNOHANG)
                    continue
        except OSError:
            continue
        left.append(pid)
    with open(left_file, "w") as f:
        for pid in left:
            f.write(f"{pid} {command_line(pid)}\n")
    for pid in left:
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            pass
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            if os.waitpid(-1, os.WNOHANG) == (0, 0):
                if not below(os.getpid()):
                    break
                time.sleep(0.05)
        except ChildProcessError:
            break
    for pid in below(os.getpid()):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main())
