#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a desktop on the X server that DISPLAY names, runs the desktop driver
# on it, and stops the desktop afterwards, however the driver ends. Called by
# ../e2e/run_under_xvfb.sh as its driver:
#   desktop_session.sh --program=P --screenshots=S --driver=D --desktop=KIND [--panel=PANEL]
# KIND: bare (no window manager), openbox (with a panel reserving the bottom
# 40 px), weston (native Wayland), xwayland (Weston's X server).
set -u
desktop=bare
driver=
panel=
args=()
for a in "$@"; do
  case $a in
    --driver=*) driver=${a#--driver=} ;;
    --desktop=*) desktop=${a#--desktop=}; args+=("$a") ;;
    --panel=*) panel=${a#--panel=}; args+=("$a") ;;
    *) args+=("$a") ;;
  esac
done
screen=${E2E_SCREEN:-1024x768x24}
width=${screen%%x*}
rest=${screen#*x}
height=${rest%%x*}

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  [ -n "${home:-}" ] && rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "desktop: $tool is not installed; skipping" >&2
      exit 77
    fi
  done
}
# Waits up to the given seconds for a command to succeed.
wait_for_seconds() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "desktop: gave up waiting for: $*" >&2
  return 1
}
# Waits up to 20 s for a command to succeed.
wait_for() { wait_for_seconds 20 "$@"; }
# A home of its own, so that no one's settings take part.
home=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-desktop.XXXXXX")
export HOME=$home XDG_CONFIG_HOME=$home/config

case $desktop in
  bare) ;;
  openbox)
    need openbox xprop
    openbox --sm-disable >"$home/openbox.log" 2>&1 &
    pids+=($!)
    wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || exit 1
    # On a loaded machine openbox has now and then missed a panel that came
    # while it was still starting: a second panel of our own gets its strut.
    workarea="xprop -root _NET_WORKAREA | grep -q '= 0, 0, $width, $((height - 40)),'"
    "$panel" bottom 40 >/dev/null &
    panel_pid=$!
    pids+=($panel_pid)
    if ! wait_for_seconds 15 sh -c "$workarea"; then
      echo "desktop: starting the panel once more" >&2
      kill "$panel_pid" 2>/dev/null; wait "$panel_pid" 2>/dev/null
      "$panel" bottom 40 >/dev/null &
      pids+=($!)
      wait_for_seconds 60 sh -c "$workarea" || { xprop -root _NET_WORKAREA >&2; cat "$home/openbox.log" >&2; exit 1; }
    fi
    args+=("--work-area=0,0,$width,$((height - 40))")
    ;;
  weston|xwayland)
    need weston
    [ "$desktop" = xwayland ] && need Xwayland
    # No fading in and out: a screenshot shows a window or none.
    mkdir -p "$XDG_CONFIG_HOME"
    printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
      >"$XDG_CONFIG_HOME/weston.ini"
    socket=wayland-interferenz
    extra=()
    [ "$desktop" = xwayland ] && extra=(--xwayland)
    weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" --idle-time=0 \
      --socket="$socket" "${extra[@]}" >"$home/weston.log" 2>&1 &
    pids+=($!)
    wait_for test -S "$XDG_RUNTIME_DIR/$socket" || { cat "$home/weston.log" >&2; exit 1; }
    export WAYLAND_DISPLAY=$socket
    if [ "$desktop" = xwayland ]; then
      wait_for grep -q "xserver listening on display" "$home/weston.log" || { cat "$home/weston.log" >&2; exit 1; }
      xdisplay=$(grep -o "xserver listening on display :[0-9]*" "$home/weston.log" | head -1 | grep -o ":[0-9]*$")
      args+=("--x-display=$xdisplay")
    fi
    args+=("--work-area=0,0,$width,$height")
    ;;
  *) echo "desktop: unknown desktop $desktop" >&2; exit 2 ;;
esac

"$driver" "${args[@]}" &
driver_pid=$!
pids+=($driver_pid)
wait "$driver_pid"
status=$?
exit "$status"
