#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a driver script in a desktop of its own, as a screen reader's user has
# it: Xvfb, a private D-Bus session bus, the accessibility bus of at-spi2-core
# (started through the session bus on first use), openbox, and a runtime
# folder and home of its own. Everything it started is stopped again however
# the driver ends.
#   run_on_atspi_bus.sh DRIVER.py PROGRAM [driver arguments...]
set -u
. "$(dirname "$0")/../support/xvfb.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 DRIVER.py PROGRAM [driver arguments...]" >&2
  exit 2
fi
driver=$1
program=$2
shift 2
python=/usr/bin/python3

for tool in Xvfb xdotool dbus-daemon openbox /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "a11y: $tool is not installed (apt-get install xvfb xdotool dbus openbox at-spi2-core); skipping" >&2
    exit 77
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "a11y: pyatspi is missing (apt-get install python3-pyatspi); skipping" >&2
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-a11y.XXXXXX")
pids=()

# Every process started here, and whatever they started in turn, ends with
# the run; so does anything a bus activated, which is no child of ours but
# carries our runtime directory in its environment.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}
cleanup() {
  local all=() p
  for p in "${pids[@]}"; do
    all+=($(descendants "$p") "$p")
  done
  [ ${#all[@]} -gt 0 ] && kill "${all[@]}" 2>/dev/null
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  # What the driver started and wrote down.
  if [ -f "$work/pids" ]; then
    while read -r p; do kill "$p" 2>/dev/null; done <"$work/pids"
  fi
  local env
  for env in /proc/[0-9]*/environ; do
    if grep -qsF "XDG_RUNTIME_DIR=$work/runtime" "$env" 2>/dev/null; then
      p=${env#/proc/}
      kill "${p%/environ}" 2>/dev/null
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if ! start_xvfb "$work" 1024x768x24 500; then
  echo "a11y: could not start Xvfb on a free display" >&2
  cat "$work/xvfb.log" >&2 2>/dev/null
  exit 1
fi
pids+=("$xvfb_pid")
display=$xvfb_display
export DISPLAY=":$display"

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# A home of its own, so that nothing here reads or writes the user's
# settings (Orca's among them).
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
# No fork: the daemon stays our child, and so does what it activates.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=("$!")
for _ in $(seq 1 200); do
  [ -s "$work/bus" ] && break
  sleep 0.05
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
  echo "a11y: the session bus did not start" >&2
  cat "$work/dbus.log" >&2
  exit 1
fi
export DBUS_SESSION_BUS_ADDRESS
# Qt looks for the accessibility bus only once its launcher owns its name on
# the session bus, and does not start it, so it is started here, with the
# registry of the accessibility bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=("$!")
for _ in $(seq 1 200); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.05
done
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
pids+=("$!")
# Settings stay in memory (no dconf service), and no speech server is
# started for a screen reader that runs here.
export GSETTINGS_BACKEND=memory SPEECHD_CMD=/nonexistent SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=("$!")
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

"$python" "$driver" "--program=$program" "--work=$work" "$@" &
driver_pid=$!
pids+=("$driver_pid")
wait "$driver_pid"
status=$?
exit "$status"
