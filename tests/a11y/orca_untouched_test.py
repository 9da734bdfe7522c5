# SPDX-License-Identifier: GPL-3.0-or-later
"""An Orca that the tests did not start is never touched: with another
"orca" of this user running (a stand-in here, as a blind developer's own
screen reader would be), orca_log.py leaves it alone and skips with the
reason. Runs inside run_on_atspi_bus.sh.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    if not os.path.exists("/usr/bin/orca"):
        print("Orca is not installed (apt-get install orca); skipping")
        return 77
    # A process named orca, as pgrep and Orca itself see a running Orca.
    stand_in = os.path.join(args.work, "orca")
    shutil.copy("/bin/sleep", stand_in)
    # Its runtime folder is not one of the tests' scratch folders.
    env = dict(os.environ, XDG_RUNTIME_DIR="/run/user/%d" % os.getuid())
    users_orca = subprocess.Popen([stand_in, "600"], env=env)
    failures = 0
    try:
        for _ in range(100):
            if subprocess.run(["pgrep", "-x", "orca"], capture_output=True, text=True).stdout.split().count(
                    str(users_orca.pid)):
                break
            time.sleep(0.05)
        run = subprocess.run([sys.executable, os.path.join(HERE, "orca_log.py"), "--program=" + args.program,
                              "--work=" + args.work, "--log=" + os.path.join(args.work, "orca.log"), "Tab"],
                             capture_output=True, text=True, timeout=240)
        said = run.stderr.strip()
        ok = run.returncode == 77 and ("pid %d" % users_orca.pid) in said and "never stops it" in said
        print(("ok      " if ok else "FAILED  ") + "orca_log.py skips beside another Orca (%d): %r"
              % (run.returncode, said))
        failures += not ok
        alive = users_orca.poll() is None
        print(("ok      " if alive else "FAILED  ") + "the other Orca still runs")
        failures += not alive
    finally:
        users_orca.kill()
        users_orca.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
