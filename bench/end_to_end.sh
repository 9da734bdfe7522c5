#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End from the keyboard to the screen: the real program on an X server of its
# own (Xvfb, no window manager) for each screen size, timed by end_to_end.
#
#   bench/end_to_end.sh [--rounds N] [--screens "3840x2160 1920x1080 1024x768"]
#                       [--setup NAME]... [--bin DIR] [--program PATH]
#
# --rounds N   End presses per set-up and screen (default 21), each in turns
#              with the fsincos floor of the same sweep
# --screens    the screen sizes, one Xvfb each
# --setup      multi3, multi2, grating100 or default (all four unless named)
# --bin DIR    where end_to_end is (default: build/bench beside this script)
# --program    the program (default: build/interferenz beside this script)
# Prefix the command with `taskset -c 0,1` to measure on two cores: the X
# server, the program and the floor all inherit it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../tests/support/xvfb.sh"

rounds=21
screens="3840x2160 1920x1080 1024x768"
bin="$here/../build/bench"
program="$here/../build/interferenz"
setups=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --screens) screens="$2"; shift 2 ;;
    --setup) setups+=(--setup "$2"); shift 2 ;;
    --bin) bin="$2"; shift 2 ;;
    --program) program="$2"; shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--screens \"WxH ...\"] [--setup NAME]... [--bin DIR] [--program PATH]" >&2
       exit 2 ;;
  esac
done
for f in "$bin/end_to_end" "$program"; do
  [ -x "$f" ] || { echo "error: $f is missing; build first (cmake --build build)" >&2; exit 1; }
done
# Exit code 77: no Xvfb here.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb); skipping" >&2; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-e2e-bench.XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
echo "nproc $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg), $rounds rounds"
for screen in $screens; do
  start_xvfb "$work" "${screen}x24" 7 || { echo "error: could not start Xvfb" >&2; exit 1; }
  server=$xvfb_pid
  echo "== $screen"
  DISPLAY=":$xvfb_display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$bin/end_to_end" --program "$program" --rounds "$rounds" ${setups[@]+"${setups[@]}"}
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
done
