#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up next to its yardstick: runs the program's own start-up
# (startup_interferenz, which quits after its first complete frame) and a bare
# Qt Widgets window of the same size (startup_bare; startup_text is the same
# window with one line of text), taking turns, and reports the medians of the
# time from launch to the first complete frame and of the peak memory.
#
#   bench/startup.sh [--runs N] [--gap S] [--xvfb [WxH] | --desktop [WxH]] [--bin DIR]
#
# --runs N   runs of each program (default 21)
# --gap S    seconds of rest after each run (default 0.1): a program started
#            while the X server and the machine still clear up after the one
#            before starts slower, the more so the heavier that one was
# --xvfb     on a virtual X server of its own (default screen 1024x768)
#            instead of Qt's offscreen platform, without a session bus
# --desktop  as a user has it: the same X server with a window manager
#            (openbox), a D-Bus session bus and the accessibility bus, which
#            Qt's accessibility bridge asks at start as on a desktop
# --bin DIR  where the programs are (default: build/bench beside this script)
set -euo pipefail

runs=21
gap=0.1
xvfb=""
desktop=""
bin="$(cd "$(dirname "$0")/.." && pwd)/build/bench"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --gap) gap="$2"; shift 2 ;;
    --xvfb)
      xvfb="1024x768"
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+x[0-9]+$ ]]; then xvfb="$2"; shift; fi
      shift ;;
    --desktop)
      xvfb="1024x768"; desktop=1
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+x[0-9]+$ ]]; then xvfb="$2"; shift; fi
      shift ;;
    --bin) bin="$2"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--gap S] [--xvfb [WxH] | --desktop [WxH]] [--bin DIR]" >&2; exit 2 ;;
  esac
done

[[ "$gap" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "error: --gap wants seconds, e.g. 0.1" >&2; exit 2; }

programs=(startup_bare startup_text startup_interferenz)
for p in "${programs[@]}"; do
  if [ ! -x "$bin/$p" ]; then
    echo "error: $bin/$p is missing; build first (cmake --build build)" >&2
    exit 1
  fi
done

server=""
wm=""
bus=""
a11y=""
cleanup() {
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; fi
  if [ -n "$a11y" ]; then kill "$a11y" 2>/dev/null || true; wait "$a11y" 2>/dev/null || true; fi
  if [ -n "$bus" ]; then kill "$bus" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
}
trap cleanup EXIT

if [ -n "$xvfb" ]; then
  command -v Xvfb >/dev/null || { echo "error: Xvfb is not installed (package xvfb)" >&2; exit 1; }
  display=""
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "error: no free X display number" >&2; exit 1; }
  Xvfb ":$display" -screen 0 "${xvfb}x24" -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$display"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  platform="Xvfb $xvfb"
  if [ -n "$desktop" ]; then
    for tool in openbox dbus-launch; do
      command -v "$tool" >/dev/null || { echo "error: $tool is not installed (packages openbox, dbus-x11)" >&2; exit 1; }
    done
    eval "$(dbus-launch --sh-syntax)"
    bus=$DBUS_SESSION_BUS_PID
    # A desktop session runs the accessibility bus from the start; Qt's bridge
    # asks it whether a screen reader is on.
    launcher=/usr/libexec/at-spi-bus-launcher
    if [ -x "$launcher" ]; then
      "$launcher" --launch-immediately >/dev/null 2>&1 &
      a11y=$!
      for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.05
      done
    fi
    openbox >/dev/null 2>&1 &
    wm=$!
    # openbox owns the screen's window manager selection once it runs.
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.05
    done
    platform="Xvfb $xvfb, openbox, D-Bus session${a11y:+, AT-SPI bus}"
  else
    export DBUS_SESSION_BUS_ADDRESS=disabled:
  fi
else
  export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
  platform="offscreen"
fi

declare -A times rss
for p in "${programs[@]}"; do times[$p]=""; rss[$p]=""; done

# One run: microseconds from just before the launch to the first complete
# frame, and the peak resident memory [KiB].
run_once() {
  local p="$1" record="${2:-yes}" start out frame
  sleep "$gap"
  start=${EPOCHREALTIME/./}
  out=$("$bin/$p" 2>/dev/null | grep '^first_frame_us=') || {
    echo "error: $p did not report its first frame" >&2
    exit 1
  }
  frame=${out#first_frame_us=}
  frame=${frame%% *}
  [ "$record" = yes ] || return 0
  times[$p]+="$((frame - start)) "
  rss[$p]+="${out##*peak_rss_kib=} "
}

for p in "${programs[@]}"; do run_once "$p" no; done  # warm the file caches
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do run_once "$p"; done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }
minimum() { tr ' ' '\n' | grep -v '^$' | sort -n | head -1; }

echo "Start-up to the first complete frame, $runs runs each, ${gap} s apart, $platform:"
printf "  %-22s %12s %12s %14s\n" program "median [ms]" "fastest [ms]" "peak RSS [MiB]"
declare -A med medrss
for p in "${programs[@]}"; do
  med[$p]=$(echo "${times[$p]}" | median)
  medrss[$p]=$(echo "${rss[$p]}" | median)
  fastest=$(echo "${times[$p]}" | minimum)
  awk -v n="$p" -v m="${med[$p]}" -v f="$fastest" -v r="${medrss[$p]}" \
    'BEGIN { printf "  %-22s %12.1f %12.1f %14.1f\n", n, m / 1000, f / 1000, r / 1024 }'
done
awk -v i="${med[startup_interferenz]}" -v b="${med[startup_bare]}" -v t="${med[startup_text]}" \
    -v ri="${medrss[startup_interferenz]}" -v rb="${medrss[startup_bare]}" 'BEGIN {
  printf "  interferenz / bare window:          %.2f\n", i / b
  printf "  interferenz / window with text:     %.2f (goal <= 2)\n", i / t
  printf "  peak memory above the bare window:  %.1f MiB (goal <= 15)\n", (ri - rb) / 1024
}'
