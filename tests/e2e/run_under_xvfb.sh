#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the end-to-end driver on an X server of its own, 1024 x 768 x 24 unless
# E2E_SCREEN says otherwise (2048x1536x24, say), and stops that server
# afterwards, however the driver ends.
#   run_under_xvfb.sh DRIVER PROGRAM SCREENSHOT_DIR [driver arguments...]
set -u
. "$(dirname "$0")/../support/xvfb.sh"

if [ $# -lt 3 ]; then
  echo "usage: $0 DRIVER PROGRAM SCREENSHOT_DIR [driver arguments...]" >&2
  exit 2
fi
screen=${E2E_SCREEN:-1024x768x24}
driver=$1
program=$2
shots=$3
shift 3

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "e2e: $tool is not installed (apt-get install xvfb xdotool); skipping" >&2
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-e2e.XXXXXX")
xvfb_pid=
driver_pid=
cleanup() {
  if [ -n "$driver_pid" ]; then
    kill "$driver_pid" 2>/dev/null
    wait "$driver_pid" 2>/dev/null
  fi
  # The program under test loses its display with the server and ends, too.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if ! start_xvfb "$work" "$screen" 0; then
  echo "e2e: could not start Xvfb on a free display" >&2
  cat "$work/xvfb.log" >&2 2>/dev/null
  exit 1
fi
display=$xvfb_display

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# In the background, so that a signal reaches the traps at once instead of
# after the driver. There is no session bus here: libdbus is told so, instead
# of autolaunching one for every program the driver starts.
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$driver" "--program=$program" "--screenshots=$shots" "$@" &
driver_pid=$!
wait "$driver_pid"
status=$?
driver_pid=
exit "$status"
